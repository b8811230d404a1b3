#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a work to do is handed in. Ordinals are the stored values.
enum TypeGenreRenduTAF : uint8_t {
    GRTAF_AucunRendu,
    GRTAF_RenduPapier,
    GRTAF_RenduDorvane,
    GRTAF_RenduKiosque
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreRenduTAF, u"GRTAF_AucunRendu", u"GRTAF_RenduPapier",
                          u"GRTAF_RenduDorvane", u"GRTAF_RenduKiosque")
