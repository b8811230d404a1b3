#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The screen-size classes a list's column widths are kept for, with the export and print
// widths last. Ordinals are the stored values.
enum TypeGenreTailleColonne : uint8_t {
    TailleCol640X480,
    TailleCol800X600,
    TailleCol1024X768,
    TailleCol1152X864,
    TailleCol1280X1024,
    TailleCol1600X1200,
    TailleColAutre1,
    TailleColAutre2,
    TailleColExp,
    TailleColImp
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreTailleColonne, u"TailleCol640X480", u"TailleCol800X600",
                          u"TailleCol1024X768", u"TailleCol1152X864", u"TailleCol1280X1024",
                          u"TailleCol1600X1200", u"TailleColAutre1", u"TailleColAutre2",
                          u"TailleColExp", u"TailleColImp")
inline constexpr int NombreGenresTailleColonne = TailleColImp + 1;
