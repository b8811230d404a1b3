/*
 * Reads and writes the slots of a fixed bit array, one bit per slot, set when unavailable. Slots
 * run from 0 to 1439.
 */
#include "school/agenda/IndisponibiliteRencontre.h"

#include "core/socle/Exceptions.h"

#include <algorithm>

bool EstPlaceIndisponible(const TypeIndisponibiliteRencontre &AIndisponibilites, uint32_t APlace) {
    // The range test comes before the narrowing to 16 bits, which would turn slot 65536 into 0.
    // Slot 70 is bit 6 of word 2.
    return APlace < NombrePlacesIndispoRencontre &&
           TMethodesBitSet::BitIsIncluded(uint16_t(APlace), AIndisponibilites.data());
}

void FixerPlaceIndisponible(bool AIndisponible, TypeIndisponibiliteRencontre &AIndisponibilites,
                            uint32_t APlace) {
    if (APlace >= NombrePlacesIndispoRencontre) LeverErreurEtendue();
    if (AIndisponible)
        TMethodesBitSet::IncludeBit(uint16_t(APlace), AIndisponibilites.data());
    else
        TMethodesBitSet::ExcludeBit(uint16_t(APlace), AIndisponibilites.data());
}

bool EstSansIndisponibilite(const TypeIndisponibiliteRencontre &AIndisponibilites) {
    return std::all_of(AIndisponibilites.cbegin(), AIndisponibilites.cend(),
                       [](BitSet AMot) { return AMot == 0; });
}
