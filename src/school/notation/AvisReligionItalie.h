#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The assessment of religion teaching in Italian schools, entered beside an average.
// Ordinals are the stored values.
enum TypeAvisReligionItalie : uint8_t {
    tARI_NonPrecise,
    tARI_Insuffisant,
    tARI_Suffisant,
    tARI_Bon,
    tARI_TresBon,
    tARI_Distingue,
    tARI_Beaucoup,
    tARI_Excellent
};
TAV_INFO_TYPE_ENUMERATION(TypeAvisReligionItalie, u"tARI_NonPrecise", u"tARI_Insuffisant",
                          u"tARI_Suffisant", u"tARI_Bon", u"tARI_TresBon", u"tARI_Distingue",
                          u"tARI_Beaucoup", u"tARI_Excellent")
