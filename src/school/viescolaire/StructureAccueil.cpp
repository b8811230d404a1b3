/*
 * Sets up the table of outside structures with a unique index on the name and a second index that
 * backs its reference to the address table.
 */
#include "school/viescolaire/StructureAccueil.h"

#include "data/tables/references/Referencement.h"
#include "school/lieux/Coordonnees.h"

using namespace Qt::StringLiterals;

TXiStructureAccueil::TXiStructureAccueil(TXiCoordonnees &ACoordonnees)
    : TXiClientServeur(u"TXiStructureAccueil"_s), FCoordonnees(ACoordonnees) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"_s});
    // Offered for reuse by the reference declared below, which is on the same field.
    Referencements().ProposerIndex(*FIndexCoordonnees);
}

void TXiStructureAccueil::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
}
