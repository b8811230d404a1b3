/*
 * Attaches planned classes to a simulation and keeps the settings a class has there: lock,
 * repeaters and mix. Rows are created with fixed starting settings, then changed by simulation and
 * class number, without the caller knowing the row number. The three setters share
 * ModifierRelation, which finds the row, checks it and applies a small change to it. The array
 * operations repeat the single ones under SurTableauTransactionnel.
 */
#include "services/previsionnel/ServiceRelationSimulationClassePrev.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationSimulationClassePrev::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationSimulationClassePrev;
    const auto info = InfoServiceInvocableAuto<IServiceRelationSimulationClassePrev>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationSimulationClassePrev", relations);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelations.Elements", relations);
    // CreerTableau appears here but not in the next link, because it takes one simulation but an
    // array of classes, which is linked separately.
    LierNumerosArticle(
        *info, {"Creer", "CreerTableau", "Verrouiller", "InterdireRedoublant", "ModifierMixite"},
        "ANumeroSimulation", base.XiSimulationRepartitionEleve);
    LierNumerosArticle(*info, {"Creer", "Verrouiller", "InterdireRedoublant", "ModifierMixite"},
                       "ANumeroClassePrev", base.XiClassePrev);
    LierNumerosArticle(*info, {"CreerTableau"}, "ATableauClassePrev.Elements", base.XiClassePrev);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationSimulationClassePrev::Creer(uint32_t ANumeroSimulation,
                                                 uint32_t ANumeroClassePrev,
                                                 uint32_t &ANumeroCree) {
    // Remains 0 for the caller if the insert below raises.
    ANumeroCree = 0;
    TXiRelationSimulationClassePrev &relations = *BaseViVur()->XiRelationSimulationClassePrev;
    TypeRelationSimulationClassePrev r = relations.Defaut();
    r.NumeroSimulation = ANumeroSimulation;
    r.NumeroClassePrev = ANumeroClassePrev;
    // The three settings are written out instead of being left to Defaut, so a change to the
    // table's defaults does not alter how a new class starts.
    r.Verrou = false;
    r.InterdireRedoublant = false;
    r.Mixite = tmMixte;
    ANumeroCree = relations.Creer(r);
}

TPtr<IResultat>
TServiceRelationSimulationClassePrev::CreerTableau(uint32_t ANumeroSimulation,
                                                   std::span<const uint32_t> ATableauClassePrev,
                                                   TypeOptionOperationTableau AOption) {
    // For simulation 9 and classes 2 and 3 this makes the rows (9, 2) and (9, 3), both with the
    // starting settings from Creer.
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        return ParcourirTableau(
            [&](uint32_t N) {
                // The new number is discarded; later changes find the row by simulation and class
                // instead.
                uint32_t cree = 0;
                Creer(ANumeroSimulation, N, cree);
            },
            ATableauClassePrev, AOption, CreerResultatCreationTableauPartielle(false),
            BaseViVur()->XiClassePrev);
    });
}

void TServiceRelationSimulationClassePrev::Supprimer(uint32_t ANumeroRelationSimulationClassePrev) {
    TXiRelationSimulationClassePrev &relations = *BaseViVur()->XiRelationSimulationClassePrev;
    // Done first so that a refused row is left as it was.
    VerifierArticleSupprimable(&relations, ANumeroRelationSimulationClassePrev);
    relations.Supprimer({ANumeroRelationSimulationClassePrev});
}

TPtr<IResultat>
TServiceRelationSimulationClassePrev::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                       TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(*BaseViVur(), AOption, [&] {
        // The array holds relation numbers, not class numbers, and an element is deleted through
        // Supprimer with its check.
        return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelations, AOption,
                                CreerResultatSuppressionTableauPartielle(false),
                                BaseViVur()->XiRelationSimulationClassePrev);
    });
}

// Shared body of the three setters. AChanger receives the record and alters one field, so the
// other settings of the class keep their values. A setter added later should pass through here to
// get the same lookup and check.
template <class F>
void TServiceRelationSimulationClassePrev::ModifierRelation(uint32_t ANumeroSimulation,
                                                            uint32_t ANumeroClassePrev,
                                                            F AChanger) {
    TXiRelationSimulationClassePrev &relations = *BaseViVur()->XiRelationSimulationClassePrev;
    // A class outside the simulation has row 0, which the check refuses as missing.
    const uint32_t relation = relations.NumeroRelation(ANumeroSimulation, ANumeroClassePrev);
    // Has to come between the lookup and the change: without it, the 0 of an absent pair would go
    // on to ModifierArticle as if it were a row.
    VerifierArticleModifiable(&relations, relation);
    // The change is applied to the record of the row found above, and not to a new one built from
    // defaults, which would reset the other two settings.
    ModifierArticle(relations, relation, AChanger);
}

void TServiceRelationSimulationClassePrev::Verrouiller(uint32_t ANumeroSimulation,
                                                       uint32_t ANumeroClassePrev, bool AVerrou) {
    // Works both ways: true locks the class in this simulation, false unlocks it. The same class
    // in another simulation has its own row and is not touched.
    ModifierRelation(ANumeroSimulation, ANumeroClassePrev,
                     [&](TypeRelationSimulationClassePrev &R) { R.Verrou = AVerrou; });
}

void TServiceRelationSimulationClassePrev::InterdireRedoublant(uint32_t ANumeroSimulation,
                                                               uint32_t ANumeroClassePrev,
                                                               bool AInterdireRedoublant) {
    // The flag is a ban, so true keeps repeaters out and false lets them in.
    ModifierRelation(
        ANumeroSimulation, ANumeroClassePrev,
        [&](TypeRelationSimulationClassePrev &R) { R.InterdireRedoublant = AInterdireRedoublant; });
}

void TServiceRelationSimulationClassePrev::ModifierMixite(uint32_t ANumeroSimulation,
                                                          uint32_t ANumeroClassePrev,
                                                          TypeMixite AMixite) {
    // Replaces the mix for later use; pupils already placed in the class are not looked at here.
    ModifierRelation(ANumeroSimulation, ANumeroClassePrev,
                     [&](TypeRelationSimulationClassePrev &R) { R.Mixite = AMixite; });
}
