/*
 * Creates, renames and deletes groups through the table XiGroupeCompatibiliteEleve reached from
 * BaseViVur(), and registers a proxy through which the same methods can be invoked by name. The
 * single-group methods do the work; the array deletion runs Supprimer on the numbers it is given.
 * Deletion also reaches a second table: the group's pupil relations go through their own service,
 * in the same transaction as the group.
 */
#include "services/previsionnel/ServiceGroupeCompatibiliteEleve.h"

#include "services/previsionnel/ServiceRelationEleveGroupeCompatibilite.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <optional>

void TServiceGroupeCompatibiliteEleve::DefinirProxies() {
    TXiClientServeur_ *groupes = BaseViVur()->XiGroupeCompatibiliteEleve;
    const auto info = InfoServiceInvocableAuto<IServiceGroupeCompatibiliteEleve>();
    // Methods and parameters are looked up by text, so these strings must follow any renaming in
    // the interface list; the compiler won't notice a mismatch.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AGroupeCompatibiliteEleve"),
                                         ::Creer<TSerialisateurParametreArticle>(groupes));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", groupes);
    LierNumerosArticle(*info, {"Supprimer", "ModifierNom"}, "ANumeroGroupeCompatibiliteEleve",
                       groupes);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauGroupesCompatibiliteEleve.Elements",
                       groupes);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceGroupeCompatibiliteEleve::Creer(const QString &ANom, bool ACompatibilite,
                                             uint32_t &ANumeroCree) {
    // Zero first, so that a creation that throws leaves no stale number with the caller.
    ANumeroCree = 0;
    TXiGroupeCompatibiliteEleve &groupes = *BaseViVur()->XiGroupeCompatibiliteEleve;
    // Fields other than the two set below keep the table's defaults.
    TypeGroupeCompatibiliteEleve g = groupes.Defaut();
    g.Nom = ANom;
    g.Compatibilite = ACompatibilite;
    ANumeroCree = groupes.Creer(g);
}

void TServiceGroupeCompatibiliteEleve::CreerSurModele(
    TypeGroupeCompatibiliteEleve &AGroupeCompatibiliteEleve, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiGroupeCompatibiliteEleve->Creer(AGroupeCompatibiliteEleve);
}

void TServiceGroupeCompatibiliteEleve::Supprimer(uint32_t ANumeroGroupeCompatibiliteEleve) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleSupprimable(base.XiGroupeCompatibiliteEleve, ANumeroGroupeCompatibiliteEleve);
    TGardeTransaction transaction(base);
    // The relations refer to the group, so they go while it still exists, and as one lot: a group
    // must not disappear with part of its rows left behind.
    DonnerService<IServiceRelationEleveGroupeCompatibilite>(base)->SupprimerTableau(
        base.XiRelationEleveGroupeCompatibilite->RelationsDeGroupe(ANumeroGroupeCompatibiliteEleve),
        OOT_AnnulerSiErreur);
    base.XiGroupeCompatibiliteEleve->Supprimer({ANumeroGroupeCompatibiliteEleve});
    transaction.Valider();
}

TPtr<IResultat> TServiceGroupeCompatibiliteEleve::SupprimerTableau(
    std::span<const uint32_t> ATableauGroupesCompatibiliteEleve,
    TypeOptionOperationTableau AOption) {
    // Stays empty under the other options: each Supprimer then relies on its own transaction
    // alone, and groups already deleted stay deleted when a later one fails.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t N) { Supprimer(N); }, ATableauGroupesCompatibiliteEleve, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiGroupeCompatibiliteEleve);
    // Reached only if the walk did not throw.
    if (transaction) transaction->Valider();
    return r;
}

void TServiceGroupeCompatibiliteEleve::ModifierNom(uint32_t ANumeroGroupeCompatibiliteEleve,
                                                   const QString &ANom) {
    TXiGroupeCompatibiliteEleve &groupes = *BaseViVur()->XiGroupeCompatibiliteEleve;
    VerifierArticleModifiable(&groupes, ANumeroGroupeCompatibiliteEleve);
    ModifierArticle(groupes, ANumeroGroupeCompatibiliteEleve,
                    [&](TypeGroupeCompatibiliteEleve &G) { G.Nom = ANom; });
}
