/*
 * Links classes to the simulations they take part in and lets callers go from either side to the
 * other. Two indexes hold the same pair of fields in opposite orders, so a search by class or by
 * simulation always has its field in the leading column. Queries return link numbers, except
 * ClassesDeSimulation, which follows the links to their classes.
 */
#include "school/notation/RelationClasseSimulation.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Classe.h"
#include "school/notation/Simulation.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base(TXiClasse &AClasses,
                                                                   TXiSimulation &ASimulations)
    : TXiClientServeur(u"TXiRelationClasseSimulation"_s), FClasses(AClasses),
      FSimulations(ASimulations) {
    // Being unique, this index keeps a class from being linked twice to the same simulation.
    FIndexClasseSimulation = CreerIndex(true, {u"NumeroClasse"_s, u"NumeroSimulation"_s});
    FIndexSimulationClasse = CreerIndex(false, {u"NumeroSimulation"_s, u"NumeroClasse"_s});
    // Each index leads with one of the two reference fields, so both are offered to the reference
    // handling.
    Referencements().ProposerIndex(*FIndexClasseSimulation);
    Referencements().ProposerIndex(*FIndexSimulationClasse);
}

void TXiRelationClasseSimulation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Both links are declared with false, as for the required references of the other link tables.
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroSimulation"_s}, &FSimulations, false);
}

uint32_t TXiRelationClasseSimulation::NumeroRelation(uint32_t AClasse, uint32_t ASimulation) const {
    // Filled by position in the record's order, simulation before class, although the index sorts
    // by class first. Swapping the two would compile and search for the wrong pair.
    const TypeRelationClasseSimulation cle{0, ASimulation, AClasse};
    return FIndexClasseSimulation->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClasseSimulation::RelationsDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseSimulation, &TypeRelationClasseSimulation::NumeroClasse,
                          AClasse, 1);
}

TCardinalDynArray TXiRelationClasseSimulation::RelationsDeSimulation(uint32_t ASimulation) const {
    return NumerosDeChamp(*FIndexSimulationClasse, &TypeRelationClasseSimulation::NumeroSimulation,
                          ASimulation, 1);
}

TCardinalDynArray TXiRelationClasseSimulation::ClassesDeSimulation(uint32_t ASimulation) const {
    TCardinalDynArray classes;
    // Going through the index led by simulation yields the classes in ascending order, and the
    // unique pair means none is repeated.
    for (const uint32_t n : RelationsDeSimulation(ASimulation))
        classes.append(Get(n)->NumeroClasse);
    return classes;
}
