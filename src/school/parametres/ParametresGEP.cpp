/*
 * Starts a new base with both flags off and number zero.
 */
#include "school/parametres/ParametresGEP.h"

TAV_BLOC_DEFINITIONS(GEP)

void TParametresGEP::InitialiserNouvelleBase() {
    FConformiteMEFSDepuisGEP = false;
    FNumeroServiceGEPAGenerer = 0;
    FBaseCreeeAPartirDePROECO = false;
}
