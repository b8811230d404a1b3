/*
 * Attaches pupils to groups by creating rows in XiRelationGroupeEleveGEP, and detaches them by
 * deleting those rows. A caller supplies either a complete record or just the two numbers, which
 * are then set on a copy of the table's default row. Deletions, single or by array, meet in
 * Supprimer. The class holds no data of its own and reaches the tables through BaseViVur() in each
 * operation.
 */
#include "services/national/ServiceRelationGroupeEleveGEP.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/eleves/EleveGEP.h"
#include "school/etablissement/GroupeGEP.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationGroupeEleveGEP::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationGroupeEleveGEP;
    const auto info = InfoServiceInvocableAuto<IServiceRelationGroupeEleveGEP>();
    // The lookup is by text, so this parameter name must match the interface's method list letter
    // for letter.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationGroupeEleveGEP"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    // One call covers both creations because their output has the same name and refers to the same
    // table.
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationGroupeEleveGEP", relations);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelations.Elements", relations);
    // The two inputs of Creer are of the same type, uint32_t; these links are what tells a pupil's
    // number from a group's.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroEleveGEP", base.XiEleveGEP);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroGroupeGEP", base.XiGroupeGEP);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationGroupeEleveGEP::CreerSurModele(
    TypeRelationGroupeEleveGEP &ARelationGroupeEleveGEP, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationGroupeEleveGEP->Creer(ARelationGroupeEleveGEP);
}

void TServiceRelationGroupeEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP,
                                           uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiRelationGroupeEleveGEP &relations = *BaseViVur()->XiRelationGroupeEleveGEP;
    // Fields other than the two set below keep the table's defaults.
    TypeRelationGroupeEleveGEP r = relations.Defaut();
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroGroupeGEP = ANumeroGroupeGEP;
    ANumeroCree = relations.Creer(r);
}

void TServiceRelationGroupeEleveGEP::Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) {
    TXiRelationGroupeEleveGEP &relations = *BaseViVur()->XiRelationGroupeEleveGEP;
    // The check runs before the deletion is requested, for a single call and for each element of
    // an array alike.
    relations.VerifierExistence(ANumeroRelationGroupeEleveGEP);
    relations.Supprimer({ANumeroRelationGroupeEleveGEP});
}

TPtr<IResultat>
TServiceRelationGroupeEleveGEP::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                 TypeOptionOperationTableau AOption) {
    // The lambda calls this class's Supprimer, so a rule added there also applies to array
    // deletions.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelations, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationGroupeEleveGEP, false);
}
