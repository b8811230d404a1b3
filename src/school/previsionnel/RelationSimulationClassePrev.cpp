/*
 * Keeps one row of settings for each class taken into a simulation, found by the pair of numbers.
 * The unique index serves both the exact pair and the list of a simulation, while a second index
 * serves the search by class. EstVerrouillee chains the pair lookup, the row access and a default
 * value.
 */
#include "school/previsionnel/RelationSimulationClassePrev.h"

#include "data/tables/references/Referencement.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationSimulationClassePrev_Base::TXiRelationSimulationClassePrev_Base(
    TXiClassePrev &AClasses, TXiSimulationRepartitionEleve &ASimulations)
    : TXiClientServeur(u"TXiRelationSimulationClassePrev"_s), FClasses(AClasses),
      FSimulations(ASimulations) {
    // The simulation comes first so that RelationsDeSimulation can search on that column alone.
    FIndexSimulationClasse = CreerIndex(true, {u"NumeroSimulation"_s, u"NumeroClassePrev"_s});
    FIndexClasse = CreerIndex(false, {u"NumeroClassePrev"_s});
    Referencements().ProposerIndex(*FIndexSimulationClasse);
    Referencements().ProposerIndex(*FIndexClasse);
}

void TXiRelationSimulationClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClassePrev"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroSimulation"_s}, &FSimulations, false);
}

uint32_t TXiRelationSimulationClassePrev::NumeroRelation(uint32_t ASimulation,
                                                         uint32_t AClasse) const {
    // The two flags and tmMixte only fill the record: the index compares the simulation and the
    // class, so a row is found whatever its settings are.
    const TypeRelationSimulationClassePrev cle{0, ASimulation, AClasse, false, false, tmMixte};
    return FIndexSimulationClasse->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationSimulationClassePrev::RelationsDeClassePrev(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasse, &TypeRelationSimulationClassePrev::NumeroClassePrev,
                          AClasse);
}

TCardinalDynArray
TXiRelationSimulationClassePrev::RelationsDeSimulation(uint32_t ASimulation) const {
    return NumerosDeChamp(*FIndexSimulationClasse,
                          &TypeRelationSimulationClassePrev::NumeroSimulation, ASimulation, 1);
}

bool TXiRelationSimulationClassePrev::EstVerrouillee(uint32_t ASimulation, uint32_t AClasse) const {
    // A missing pair sends 0 through Get, and ChampOu then supplies the default, so no separate
    // test is needed here.
    return ChampOu(Get(NumeroRelation(ASimulation, AClasse)),
                   &TypeRelationSimulationClassePrev::Verrou);
}
