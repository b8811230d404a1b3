#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What bounds a pupil's arrival or departure. Ordinals are the stored values.
enum TypeBorneAutorisationSortie : uint8_t {
    BAS_Etablissement, // the establishment's opening or closing hour
    BAS_TavAnnuelle,   // the pupil's usual timetable
    BAS_TavSemaine,    // the courses actually held in the week
    BAS_Fixe           // a fixed place of the day
};
TAV_INFO_TYPE_ENUMERATION(TypeBorneAutorisationSortie, u"BAS_Etablissement", u"BAS_TavAnnuelle",
                          u"BAS_TavSemaine", u"BAS_Fixe")
