/*
 * Gives the printing block its first values: the general average follows the country's settings,
 * and the page alarm is off with its threshold ready at 100.
 */
#include "school/parametres/ParametresImpression.h"

TAV_BLOC_DEFINITIONS(Impression)

void TParametresImpression::InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    FImprimerMoyenneGenerale = AParametres.ImprimerMoyenneGenerale;
    FAlarmeSurNombrePages = false;
    FSeuilAlarmeNombrePages = 100;
    // Taken by reference, so each stored set is replaced by one that holds OIS_Tout alone; a copy
    // would leave the table unchanged.
    for (auto &options : FOptionsImpressionServiceBulletin) options = {OIS_Tout};
    for (auto &options : FOptionsImpressionServiceReleve) options = {OIS_Tout};
}
