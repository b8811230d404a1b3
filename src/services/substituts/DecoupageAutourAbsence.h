#pragma once

#include <cstdint>

// A course's slot [APlace, APlace + ADuree) cut by a zone [AZone, AZone + ADureeZone) of the
// same day: what lies before the zone and what lies after it, a duration of 0 for none.
struct TypeDecoupageAutourAbsence {
    uint32_t PlaceAvant = 0;
    uint32_t DureeAvant = 0;
    uint32_t PlaceApres = 0;
    uint32_t DureeApres = 0;
};

// False, and nothing cut, when the slot and the zone do not overlap or when the slot lies
// wholly inside the zone.
bool DecouperAutourAbsence(uint32_t APlace, uint32_t ADuree, uint32_t AZone, uint32_t ADureeZone,
                           TypeDecoupageAutourAbsence &ADecoupage);
