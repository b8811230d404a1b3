/*
 * Puts pupils into compatibility groups and takes them out, one row per pair of pupil and group.
 * The single operations work straight on the table XiRelationEleveGroupeCompatibilite, and the
 * array operations loop over them inside SurTableauTransactionnel, so an element of an array
 * follows the same path as a lone call. DefinirProxies ties the number parameters to the tables
 * they index, which is what the proxy is built from.
 */
#include "services/previsionnel/ServiceRelationEleveGroupeCompatibilite.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationEleveGroupeCompatibilite::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationEleveGroupeCompatibilite;
    const auto info = InfoServiceInvocableAuto<IServiceRelationEleveGroupeCompatibilite>();
    // The model is a whole record rather than a number, so it gets a serializer of its own, built
    // on the relations table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationEleveGroupeCompatibilite"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    // Methods and parameters are found by text, so a rename in the interface list must be repeated
    // in these strings; the compiler will not notice a mismatch.
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationEleveGroupeCompatibilite", relations);
    LierNumerosArticle(*info, {"SupprimerTableau"},
                       "ATableauRelationsEleveGroupeCompatibilite.Elements", relations);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroEleve", base.XiEleve);
    LierNumerosArticle(*info, {"CreerTableau"}, "ATableauEleves.Elements", base.XiEleve);
    LierNumerosArticle(*info, {"Creer", "CreerTableau"}, "ANumeroGroupeCompatibilite",
                       base.XiGroupeCompatibiliteEleve);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationEleveGroupeCompatibilite::CreerSurModele(
    TypeRelationEleveGroupeCompatibilite &ARelationEleveGroupeCompatibilite,
    uint32_t &ANumeroCree) {
    // Cleared before the insert, so a caller that catches a refusal reads 0 and not a stale
    // number.
    ANumeroCree = 0;
    ANumeroCree =
        BaseViVur()->XiRelationEleveGroupeCompatibilite->Creer(ARelationEleveGroupeCompatibilite);
}

void TServiceRelationEleveGroupeCompatibilite::Creer(uint32_t ANumeroEleve,
                                                     uint32_t ANumeroGroupeCompatibilite,
                                                     uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiRelationEleveGroupeCompatibilite &relations =
        *BaseViVur()->XiRelationEleveGroupeCompatibilite;
    // Starting from the table's defaults leaves the fields not set below at their default values.
    TypeRelationEleveGroupeCompatibilite r = relations.Defaut();
    r.NumeroEleve = ANumeroEleve;
    r.NumeroGroupeCompatibilite = ANumeroGroupeCompatibilite;
    ANumeroCree = relations.Creer(r);
}

TPtr<IResultat>
TServiceRelationEleveGroupeCompatibilite::CreerTableau(std::span<const uint32_t> ATableauEleves,
                                                       uint32_t ANumeroGroupeCompatibilite,
                                                       TypeOptionOperationTableau AOption) {
    // For pupils 4, 7 and 9, Creer runs three times with the same group. Under OOT_AnnulerSiErreur
    // a refusal for 7 also takes back the row made for 4.
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        return ParcourirTableau(
            [&](uint32_t N) {
                // Creer needs somewhere to write the number, but it is dropped here: the caller
                // gets the result object, not the new row numbers.
                uint32_t cree = 0;
                Creer(N, ANumeroGroupeCompatibilite, cree);
            },
            ATableauEleves, AOption, CreerResultatCreationTableauPartielle(false),
            BaseViVur()->XiEleve);
    });
}

void TServiceRelationEleveGroupeCompatibilite::Supprimer(
    uint32_t ANumeroRelationEleveGroupeCompatibilite) {
    TXiRelationEleveGroupeCompatibilite &relations =
        *BaseViVur()->XiRelationEleveGroupeCompatibilite;
    // Comes before the delete, so a row the check refuses never reaches the table.
    VerifierArticleSupprimable(&relations, ANumeroRelationEleveGroupeCompatibilite);
    relations.Supprimer({ANumeroRelationEleveGroupeCompatibilite});
}

TPtr<IResultat> TServiceRelationEleveGroupeCompatibilite::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsEleveGroupeCompatibilite,
    TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        // Going through Supprimer gives array elements the same check as a single delete.
        return ParcourirTableau([&](uint32_t N) { Supprimer(N); },
                                ATableauRelationsEleveGroupeCompatibilite, AOption,
                                CreerResultatSuppressionTableauPartielle(false),
                                BaseViVur()->XiRelationEleveGroupeCompatibilite);
    });
}
