/*
 * Creates and deletes the rows of XiRelationGroupeDivisionGEP, and describes these operations so
 * that a generic proxy can invoke them. Both creations end in the table's own Creer, and the array
 * deletion hands its numbers one by one to Supprimer. DefinirProxies finds methods and parameters
 * by their names as strings, so a name changed in the interface must be changed there as well.
 */
#include "services/national/ServiceRelationGroupeDivisionGEP.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/GroupeGEP.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationGroupeDivisionGEP::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationGroupeDivisionGEP;
    const auto info = InfoServiceInvocableAuto<IServiceRelationGroupeDivisionGEP>();
    // The record travels as a whole row, so it needs a serialiser built on its table; the other
    // parameters linked below are plain row numbers.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationGroupeDivisionGEP"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationGroupeDivisionGEP", relations);
    // The suffix .Elements ties the link to the numbers inside the array, not to the array
    // parameter.
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelationsGroupeDivisionGEP.Elements",
                       relations);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroGroupe", base.XiGroupeGEP);
    // NumeroGroupe can hold a number of either table, so each of the two parameters that may fill
    // it is linked to its own.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroDivisionSiPasGroupe", base.XiDivisionGEP);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroDivision", base.XiDivisionGEP);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationGroupeDivisionGEP::CreerSurModele(
    TypeRelationGroupeDivisionGEP &ARelationGroupeDivisionGEP, uint32_t &ANumeroCree) {
    // Zeroed first, so that a creation that throws leaves 0 and not the caller's old value.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationGroupeDivisionGEP->Creer(ARelationGroupeDivisionGEP);
}

void TServiceRelationGroupeDivisionGEP::Creer(
    TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP, uint32_t ANumeroGroupe,
    uint32_t ANumeroDivisionSiPasGroupe, uint32_t ANumeroDivision, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiRelationGroupeDivisionGEP &relations = *BaseViVur()->XiRelationGroupeDivisionGEP;
    TypeRelationGroupeDivisionGEP r = relations.Defaut();
    r.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
    // The number not chosen is ignored without an error. With ANumeroGroupe 12 and
    // ANumeroDivisionSiPasGroupe 7, tgr_GroupeComposante stores 12 and any other kind stores 7.
    r.NumeroGroupe = AGenreRelationRessourceGEP == tgr_GroupeComposante
                         ? ANumeroGroupe
                         : ANumeroDivisionSiPasGroupe;
    r.NumeroDivision = ANumeroDivision;
    ANumeroCree = relations.Creer(r);
}

void TServiceRelationGroupeDivisionGEP::Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) {
    TXiRelationGroupeDivisionGEP &relations = *BaseViVur()->XiRelationGroupeDivisionGEP;
    relations.VerifierExistence(ANumeroRelationGroupeDivisionGEP);
    relations.Supprimer({ANumeroRelationGroupeDivisionGEP});
}

TPtr<IResultat> TServiceRelationGroupeDivisionGEP::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsGroupeDivisionGEP,
    TypeOptionOperationTableau AOption) {
    // Going through Supprimer gives each number the same existence check as a single deletion.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelationsGroupeDivisionGEP,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationGroupeDivisionGEP, false);
}
