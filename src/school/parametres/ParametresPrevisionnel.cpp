/*
 * Starts the forecast with no hidden column, no retrieval date, zero hour totals, and 30 pupils
 * for a class against 15 for a group.
 */
#include "school/parametres/ParametresPrevisionnel.h"

TAV_BLOC_DEFINITIONS(Previsionnel)

void TParametresPrevisionnel::InitialiserNouvelleBase() {
    FCalculParClassePrev = false;
    FColsMasquees = {};
    FDateDerniereRecup = 0;
    FAffecterServicesSansDiscipline = false;
    FTenirCompteIndisposRepartition = true;
    FValeurTotalDGH = 0.0;
    FValeurTotalHS = 0.0;
    FNombreElevesParClasseParDefaut = 30;
    FNombreElevesParGroupeParDefaut = 15;
}
