/*
 * Looks up the genre's attribution to number 0; a returned number of 0 means there is none.
 */
#include "school/requetes/RequetesRessourceNumeriqueKiosque.h"

#include "school/enseignements/AttributionRessourceKiosque.h"

bool TRequetesRessourceNumeriqueKiosque::EstAttribueeAuGenre(
    uint32_t ARessource, TypeGenreRessourceAttributionKiosque AGenre) const {
    return FAttributions.NumeroAttribution(ARessource, AGenre, 0) != 0;
}
