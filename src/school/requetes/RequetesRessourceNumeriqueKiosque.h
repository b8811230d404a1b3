#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenresKiosque.h"

#include <cstdint>

class TXiAttributionRessourceKiosque;
class TXiPreferenceRessourceKiosque;
class TXiRessourceNumeriqueKiosque;

// Whether a kiosk resource is given to a whole genre.
class TRequetesRessourceNumeriqueKiosque : public TRequetesViVUR {
    TAV_CLASSE(TRequetesRessourceNumeriqueKiosque, TRequetesViVUR)
public:
    TRequetesRessourceNumeriqueKiosque(TXiRessourceNumeriqueKiosque &ARessources,
                                       TXiAttributionRessourceKiosque &AAttributions,
                                       TXiPreferenceRessourceKiosque &APreferences)
        : FRessources(ARessources), FAttributions(AAttributions), FPreferences(APreferences) {}

    // An attribution of the resource to number 0 of the genre exists.
    bool EstAttribueeAuGenre(uint32_t ARessource,
                             TypeGenreRessourceAttributionKiosque AGenre) const;

private:
    TXiRessourceNumeriqueKiosque &FRessources;
    TXiAttributionRessourceKiosque &FAttributions;
    TXiPreferenceRessourceKiosque &FPreferences;
};
