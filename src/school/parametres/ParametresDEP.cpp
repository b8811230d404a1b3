/*
 * Starts a new base with a two-hour threshold, stored in days.
 */
#include "school/parametres/ParametresDEP.h"

TAV_BLOC_DEFINITIONS(DEP)

void TParametresDEP::InitialiserNouvelleBase() {
    FSeuilDEP = 2 * (1.0 / 24);
    FNombreDemiJourneesOuvrees = 0;
}
