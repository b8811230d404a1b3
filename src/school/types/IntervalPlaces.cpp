/*
 * Sorts the places and drops repeats through a cardinal set, then cuts them wherever a number is
 * skipped: 7, 3, 2, 3, 1 gives 1 to 3 and 7 to 7.
 */
#include "school/types/IntervalPlaces.h"

#include "core/conteneurs/EnsembleCardinal.h"

TIntervalPlacesDynArray
TIntervalPlaces::CreerIntervallesDePlacesContigues(std::span<const uint32_t> APlaces) {
    const TypeEnsembleCardinal places(APlaces);
    TIntervalPlacesDynArray r;
    int32_t i = 0;
    while (i < places.Count()) {
        const uint32_t premiere = places.GetVal(i);
        uint32_t derniere = premiere;
        // The increment comes first, so the loop ends with i already on the first place of the
        // next run.
        while (++i < places.Count() && places.GetVal(i) == derniere + 1)
            derniere = places.GetVal(i);
        r.append({premiere, derniere});
    }
    return r;
}
