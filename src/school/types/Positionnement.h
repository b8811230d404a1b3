#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a class is positioned: by average, on a scale, by learning objectives.
enum TypePositionnement : uint8_t { POS_Moyenne, POS_Echelle, POS_ObjApprentissage };
TAV_INFO_TYPE_ENUMERATION(TypePositionnement, u"POS_Moyenne", u"POS_Echelle",
                          u"POS_ObjApprentissage")

constexpr bool EstPositionnementSansMoyenne(TypePositionnement APositionnement) {
    return APositionnement == POS_Echelle || APositionnement == POS_ObjApprentissage;
}
