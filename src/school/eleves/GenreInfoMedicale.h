#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a medical information. Ordinals are the stored values.
enum TypeGenreInfoMedicale : uint8_t {
    IFM_Vaccination,
    IFM_Allergie,
    IFM_Restriction,
    IFM_Handicap
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreInfoMedicale, u"IFM_Vaccination", u"IFM_Allergie",
                          u"IFM_Restriction", u"IFM_Handicap")
