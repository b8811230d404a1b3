/*
 * Computes what remains of a course's slot on either side of a zone, with ends excluded.
 */
#include "services/substituts/DecoupageAutourAbsence.h"

bool DecouperAutourAbsence(uint32_t APlace, uint32_t ADuree, uint32_t AZone, uint32_t ADureeZone,
                           TypeDecoupageAutourAbsence &ADecoupage) {
    // Cleared first, so a false return leaves four zeros.
    ADecoupage = {};
    // 64-bit ends: a place near the top of the range must not wrap.
    const uint64_t fin = uint64_t(APlace) + ADuree;
    const uint64_t finZone = uint64_t(AZone) + ADureeZone;
    if (ADuree == 0 || ADureeZone == 0 || finZone <= APlace || fin <= AZone) return false;
    if (AZone <= APlace && fin <= finZone) return false;
    // Slot 10 lasting 6, zone 12 lasting 2: 10 for 2 before, 14 for 2 after.
    if (AZone > APlace) {
        ADecoupage.PlaceAvant = APlace;
        ADecoupage.DureeAvant = AZone - APlace;
    }
    if (finZone < fin) {
        ADecoupage.PlaceApres = uint32_t(finZone);
        ADecoupage.DureeApres = uint32_t(fin - finZone);
    }
    return true;
}
