/*
 * Places pupils in forecast classes within a simulation, moves them, locks them and removes them,
 * one at a time or by array. A move by simulation and pupil first finds the placement row, then
 * passes through ModifierClassePrev, where the placement's lock is honoured and the pupil's
 * recorded failures are cleared. The array methods wrap the single ones in ParcourirTableau, run
 * inside SurTableauTransactionnel with the caller's option. Rows live in
 * XiRelationEleveClassePrev; the last argument of each walk names the table its numbers belong to,
 * either placements or pupils.
 */
#include "services/previsionnel/ServiceRelationEleveClassePrev.h"

#include "services/previsionnel/ServiceEchecRepartitionEleve.h"
#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/EchecRepartitionEleve.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/base/ServicesBase.h"

#include "core/dates/DateHeure.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>

void TServiceRelationEleveClassePrev::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationEleveClassePrev;
    const auto info = InfoServiceInvocableAuto<IServiceRelationEleveClassePrev>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationEleveClassePrev"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"ModifierClassePrev", "Supprimer", "Verrouiller"},
                       "ANumeroRelationEleveClassePrev", relations);
    LierNumerosArticle(*info,
                       {"ModifierClassePrevTableau", "SupprimerTableau", "VerrouillerTableau"},
                       "ATableauRelationsEleveClassePrev.Elements", relations);
    // Each call below binds one parameter name to one table for the methods that carry it. A
    // method added to the interface must be listed under each of its number parameters.
    LierNumerosArticle(*info,
                       {"Creer", "CreerTableau", "ModifierClassePrevDeSimulationEtEleve",
                        "ModifierClassePrevDeTableauEleveEtSimulation", "SupprimerTousDeSimulation",
                        "NettoyerElevesSortis"},
                       "ANumeroSimulation", base.XiSimulationRepartitionEleve);
    LierNumerosArticle(*info, {"Creer", "ModifierClassePrevDeSimulationEtEleve"}, "ANumeroEleve",
                       base.XiEleve);
    // Two separate calls, because the pupil array is ATableauEleves in one method and
    // ATableauEleve in the other.
    LierNumerosArticle(*info, {"CreerTableau"}, "ATableauEleves.Elements", base.XiEleve);
    LierNumerosArticle(*info, {"ModifierClassePrevDeTableauEleveEtSimulation"},
                       "ATableauEleve.Elements", base.XiEleve);
    LierNumerosArticle(*info,
                       {"Creer", "CreerTableau", "ModifierClassePrev",
                        "ModifierClassePrevDeSimulationEtEleve", "ModifierClassePrevTableau",
                        "ModifierClassePrevDeTableauEleveEtSimulation"},
                       "ANumeroClassePrev", base.XiClassePrev);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationEleveClassePrev::CreerSurModele(
    TypeRelationEleveClassePrev &ARelationEleveClassePrev, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    // The record is stored as the caller filled it, without starting from the table's defaults as
    // Creer does.
    ANumeroCree = BaseViVur()->XiRelationEleveClassePrev->Creer(ARelationEleveClassePrev);
}

void TServiceRelationEleveClassePrev::Creer(uint32_t ANumeroSimulation, uint32_t ANumeroEleve,
                                            uint32_t ANumeroClassePrev, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiRelationEleveClassePrev &relations = *BaseViVur()->XiRelationEleveClassePrev;
    // Starting from the defaults leaves the fields not set here, Verrou among them, at the table's
    // values.
    TypeRelationEleveClassePrev r = relations.Defaut();
    r.NumeroSimulation = ANumeroSimulation;
    r.NumeroEleve = ANumeroEleve;
    r.NumeroClassePrev = ANumeroClassePrev;
    ANumeroCree = relations.Creer(r);
}

TPtr<IResultat> TServiceRelationEleveClassePrev::CreerTableau(
    uint32_t ANumeroSimulation, std::span<const uint32_t> ATableauEleves,
    uint32_t ANumeroClassePrev, TypeOptionOperationTableau AOption) {
    // The whole walk is handed over as a lambda, so that it runs as one block under the option;
    // ParcourirTableau gets the same option to decide what a failing element does to the rest.
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        return ParcourirTableau(
            [&](uint32_t N) {
                // The new number is dropped: the result speaks of pupils, and callers who need the
                // placement must look it up.
                uint32_t cree = 0;
                Creer(ANumeroSimulation, N, ANumeroClassePrev, cree);
            },
            ATableauEleves, AOption, CreerResultatCreationTableauPartielle(false),
            BaseViVur()->XiEleve);
    });
}

void TServiceRelationEleveClassePrev::ModifierClassePrev(uint32_t ANumeroRelationEleveClassePrev,
                                                         uint32_t ANumeroClassePrev) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationEleveClassePrev &relations = *base.XiRelationEleveClassePrev;
    // Comes before the lock test, so a number that can't be modified is refused even though a
    // locked placement is merely skipped.
    VerifierArticleModifiable(&relations, ANumeroRelationEleveClassePrev);
    TypeRelationEleveClassePrev r = relations.GetExistant(ANumeroRelationEleveClassePrev);
    // Returns without an error, so in an array move a locked placement does not trigger the error
    // option. Its failures are kept as well, because the clearing comes later.
    if (r.Verrou) return;
    r.NumeroClassePrev = ANumeroClassePrev;
    relations.Modifier(ANumeroRelationEleveClassePrev, r);
    // Searched by simulation and pupil, whatever class a failure concerns. The old class is not
    // compared with the new one, so assigning the same class again clears them too.
    const TCardinalDynArray echecs = base.XiEchecRepartitionEleve->EchecsDeEleveDansSimulation(
        r.NumeroSimulation, r.NumeroEleve);
    // Clearing goes on past a failure row that can't be deleted, and the result is not looked at:
    // the move matters more than the leftovers.
    DonnerService<IServiceEchecRepartitionEleve>(base)->SupprimerTableau(echecs,
                                                                         OOT_ContinuerSiErreur);
}

void TServiceRelationEleveClassePrev::ModifierClassePrevDeSimulationEtEleve(
    uint32_t ANumeroSimulation, uint32_t ANumeroEleve, uint32_t ANumeroClassePrev,
    bool AAvecCreation) {
    TBaseViVur &base = *BaseViVur();
    // Tests the target class, before any placement is looked up: a locked class takes nobody by
    // this path, even with AAvecCreation, and the caller gets no error.
    if (base.XiRelationSimulationClassePrev->EstVerrouillee(ANumeroSimulation, ANumeroClassePrev))
        return;
    const uint32_t relation = base.XiRelationEleveClassePrev->RelationDEleveDansSimulation(
        ANumeroSimulation, ANumeroEleve);
    // 0 means the pupil has no placement in this simulation. He is then created in the class, or
    // left out without an error when AAvecCreation is false.
    if (relation != 0)
        ModifierClassePrev(relation, ANumeroClassePrev);
    else if (AAvecCreation) {
        uint32_t cree = 0;
        Creer(ANumeroSimulation, ANumeroEleve, ANumeroClassePrev, cree);
    }
}

TPtr<IResultat> TServiceRelationEleveClassePrev::ModifierClassePrevTableau(
    std::span<const uint32_t> ATableauRelationsEleveClassePrev, uint32_t ANumeroClassePrev,
    TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        // Elements are placement numbers here and go straight to ModifierClassePrev, so the lock
        // consulted is the placement's own Verrou.
        return ParcourirTableau([&](uint32_t N) { ModifierClassePrev(N, ANumeroClassePrev); },
                                ATableauRelationsEleveClassePrev, AOption,
                                CreerResultatModificationTableauPartielle(false),
                                BaseViVur()->XiRelationEleveClassePrev);
    });
}

TPtr<IResultat> TServiceRelationEleveClassePrev::ModifierClassePrevDeTableauEleveEtSimulation(
    std::span<const uint32_t> ATableauEleve, uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev,
    bool AAvecCreation, TypeOptionOperationTableau AOption) {
    // The elements are pupils: the result names them in the pupil table.
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        return ParcourirTableau(
            [&](uint32_t N) {
                ModifierClassePrevDeSimulationEtEleve(ANumeroSimulation, N, ANumeroClassePrev,
                                                      AAvecCreation);
            },
            ATableauEleve, AOption, CreerResultatModificationTableauPartielle(false),
            BaseViVur()->XiEleve);
    });
}

void TServiceRelationEleveClassePrev::Supprimer(uint32_t ANumeroRelationEleveClassePrev) {
    TXiRelationEleveClassePrev &relations = *BaseViVur()->XiRelationEleveClassePrev;
    VerifierArticleSupprimable(&relations, ANumeroRelationEleveClassePrev);
    // Verrou is not read here: it holds a placement in its class against a move, and this method
    // leaves it out of account.
    relations.Supprimer({ANumeroRelationEleveClassePrev});
}

TPtr<IResultat> TServiceRelationEleveClassePrev::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsEleveClassePrev,
    TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelationsEleveClassePrev,
                                AOption, CreerResultatSuppressionTableauPartielle(false),
                                BaseViVur()->XiRelationEleveClassePrev);
    });
}

TPtr<IResultat>
TServiceRelationEleveClassePrev::SupprimerTousDeSimulation(uint32_t ANumeroSimulation,
                                                           TypeOptionOperationTableau AOption) {
    // The placement numbers are collected first and then follow the ordinary array deletion, with
    // the same option and the same kind of result.
    return SupprimerTableau(
        BaseViVur()->XiRelationEleveClassePrev->RelationsDeSimulation(ANumeroSimulation), AOption);
}

void TServiceRelationEleveClassePrev::Verrouiller(uint32_t ANumeroRelationEleveClassePrev,
                                                  bool AVerrou) {
    TXiRelationEleveClassePrev &relations = *BaseViVur()->XiRelationEleveClassePrev;
    VerifierArticleModifiable(&relations, ANumeroRelationEleveClassePrev);
    // Only Verrou changes. Its present value is not tested, since a locked placement must be able
    // to come through here to be unlocked.
    ModifierArticle(relations, ANumeroRelationEleveClassePrev,
                    [&](TypeRelationEleveClassePrev &R) { R.Verrou = AVerrou; });
}

TPtr<IResultat> TServiceRelationEleveClassePrev::VerrouillerTableau(
    std::span<const uint32_t> ATableauRelationsEleveClassePrev, bool AVerrou,
    TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        // One value for the whole array: placements already in that state are simply written
        // again, not toggled.
        return ParcourirTableau([&](uint32_t N) { Verrouiller(N, AVerrou); },
                                ATableauRelationsEleveClassePrev, AOption,
                                CreerResultatModificationTableauPartielle(false),
                                BaseViVur()->XiRelationEleveClassePrev);
    });
}

void TServiceRelationEleveClassePrev::NettoyerElevesSortis(uint32_t ANumeroSimulation) {
    TBaseViVur &base = *BaseViVur();
    // Before the year starts, its first day is the limit. If now is 10 May and the year begins on
    // 1 September, a pupil leaving on 30 June is removed although he is still present; on 15
    // October the limit is 15 October.
    const TDateTime reference = std::max(Maintenant(), base.ParametresAnnee->GetPremiereDate());
    for (const uint32_t relation :
         base.XiRelationEleveClassePrev->RelationsDeSimulation(ANumeroSimulation)) {
        const uint32_t eleve = base.XiRelationEleveClassePrev->GetExistant(relation).NumeroEleve;
        // Must come before GetExistant below, which needs a pupil that is in the table.
        if (!base.XiEleve->Existe(eleve)) continue;
        const TDateTime sortie = base.XiEleve->GetExistant(eleve).DateSortieEtablissement;
        // A date of 0 stands for no departure; without the first test, pupils with no date would
        // fall below the limit and lose their place. A departure exactly at the limit keeps the
        // placement.
        if (sortie > 0 && sortie < reference) Supprimer(relation);
    }
}
