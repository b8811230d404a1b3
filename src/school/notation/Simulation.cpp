/*
 * Builds the two label and teacher indexes of the simulation table, ties each row to its teacher,
 * and lists one teacher's simulations.
 */
#include "school/notation/Simulation.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSimulation_Base::TXiSimulation_Base(TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiSimulation"_s), FProfesseurs(AProfesseurs) {
    FIndexProfesseurLibelle = CreerIndex(true, {u"NumeroProfesseur"_s, u"Libelle"_s});
    FIndexLibelleProfesseur = CreerIndex(false, {u"Libelle"_s, u"NumeroProfesseur"_s});
}

void TXiSimulation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, true);
}

TCardinalDynArray TXiSimulation::SimulationsDeProfesseur(uint32_t AProfesseur) const {
    // Only the first key field, the teacher, is matched, so the rows come out sorted by label.
    return NumerosDeChamp(*FIndexProfesseurLibelle, &TypeSimulation::NumeroProfesseur, AProfesseur,
                          1);
}
