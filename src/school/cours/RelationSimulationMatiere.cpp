/*
 * Finds which subjects serve which criterion of a simulation, using two indexes created in the
 * constructor. The three-field index serves the exact lookup as well as the searches by simulation
 * or by simulation and criterion, which compare only its leading fields. The other index serves
 * the way back from a subject.
 */
#include "school/cours/RelationSimulationMatiere.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/Matiere.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationSimulationMatiere_Base::TXiRelationSimulationMatiere_Base(
    TXiMatiere &AMatieres, TXiSimulationRepartitionEleve &ASimulations)
    : TXiClientServeur(u"TXiRelationSimulationMatiere"_s), FMatieres(AMatieres),
      FSimulations(ASimulations) {
    // The field order matters: RelationsDeSimulation matches the first field and MatieresDeCritere
    // the first two, so moving the subject forward would break both.
    FIndexSimulationCritereMatiere =
        CreerIndex(true, {u"NumeroSimulation"_s, u"CritereRepartition"_s, u"NumeroMatiere"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    Referencements().ProposerIndex(*FIndexSimulationCritereMatiere);
    Referencements().ProposerIndex(*FIndexMatiere);
}

void TXiRelationSimulationMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroSimulation"_s}, &FSimulations, false);
}

uint32_t TXiRelationSimulationMatiere::NumeroRelation(uint32_t ASimulation,
                                                      TypeCritereRepartition ACritere,
                                                      uint32_t AMatiere) const {
    // Filled by position in the record's order, where the subject precedes the criterion, unlike
    // in the index.
    const TypeRelationSimulationMatiere cle{0, ASimulation, AMatiere, ACritere};
    return FIndexSimulationCritereMatiere->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationSimulationMatiere::RelationsDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeRelationSimulationMatiere::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiRelationSimulationMatiere::RelationsDeSimulation(uint32_t ASimulation) const {
    return NumerosDeChamp(*FIndexSimulationCritereMatiere,
                          &TypeRelationSimulationMatiere::NumeroSimulation, ASimulation, 1);
}

TCardinalDynArray
TXiRelationSimulationMatiere::MatieresDeCritere(uint32_t ASimulation,
                                                TypeCritereRepartition ACritere) const {
    // The subject stays 0 because the search below compares two fields only; with all three it
    // would look for subject 0 itself.
    const TypeRelationSimulationMatiere cle{0, ASimulation, 0, ACritere};
    TCardinalDynArray matieres;
    for (const uint32_t n : FIndexSimulationCritereMatiere->NumerosDeCle(&cle, 2))
        matieres.append(Get(n)->NumeroMatiere);
    return matieres;
}
