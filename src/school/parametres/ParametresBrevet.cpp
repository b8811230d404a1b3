/*
 * Writes the first brevet settings straight to their fields, with the threshold reset kept apart
 * so that it can run alone.
 */
#include "school/parametres/ParametresBrevet.h"

TAV_BLOC_DEFINITIONS(Brevet)

void TParametresBrevet::InitialiserNouvelleBase() {
    FArrondiGeneral = DemiPointSuperieur;
    FMasquerMatiereHistoireDesArts = false;
    InitialiserSeuilsAffectation();
}

void TParametresBrevet::InitialiserSeuilsAffectation() {
    FSeuilAffectationMaitrise[Aff_Auto_MaitriseA2] = cSeuilMaitriseA2ParDefaut;
    FSeuilAffectationMaitrise[Aff_Auto_Avis] = cSeuilAvisParDefaut;
}
