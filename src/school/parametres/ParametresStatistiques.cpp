/*
 * Copies the country's defaults into the statistics block, the whole record and the two switches
 * taken from it.
 */
#include "school/parametres/ParametresStatistiques.h"

TAV_BLOC_DEFINITIONS(Statistiques)

void TParametresStatistiques::InitialiserSelonPays(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    FCompterTrousAutourDPProf = AParametres.CompterTrousAutourDPProfDef;
    FCompterTrousAutourDPClasse = AParametres.CompterTrousAutourDPClasseDef;
}
