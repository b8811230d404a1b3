/*
 * Builds the two indexes of the actor table, by unique name and by creation origin.
 */
#include "school/viescolaire/ActeurDossier.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiActeurDossier::TXiActeurDossier() : TXiClientServeur(u"TXiActeurDossier"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}
