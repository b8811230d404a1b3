/*
 * Runs a fresh TCliqueur over the collected parts for each walk, so no search state outlives the
 * call.
 */
#include "school/cliques/CliqueurParties.h"

TCliqueurParties::TCliqueurParties(TFonctionVoisins<uint32_t> AVoisins)
    : TObjetInterfacable(true), FVoisins(std::move(AVoisins)) {}

bool TCliqueurParties::ParcourirCliques(const TVisiteurClique<uint32_t> &AVisiteur) {
    TCliqueur<uint32_t> cliqueur(FVoisins);
    const QList<uint32_t> parties = FParties.Items();
    return cliqueur.ParcourirCliques(parties, AVisiteur);
}
