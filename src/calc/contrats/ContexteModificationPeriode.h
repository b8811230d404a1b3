#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Why the domains of every course follow a change of calendar periods.
enum TypeContexteModificationPeriode : uint8_t {
    // The boundary between two calendar periods moves.
    CMP_DeplacerBorneSeparatrice = 0,
    // A base is being converted.
    CMP_SurConversionBase = 1,
};
TAV_INFO_TYPE_ENUMERATION(TypeContexteModificationPeriode, u"CMP_DeplacerBorneSeparatrice",
                          u"CMP_SurConversionBase")
