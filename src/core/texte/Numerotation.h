#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QString>
#include <cstdint>

enum class TypeNumerotation { n123, nABC, NRoman };

class TNumerotation : public TClasseNonInstanciable {
public:
    // n123: decimal; nABC: letters in bijective base 26 of the value's low 16 bits (1 A,
    // 26 Z, 27 AA); NRoman: Roman numerals of the hundreds, tens and units digits, a
    // hundreds digit above 9 writing nothing (1234 gives XXXIV). 0 gives "" but in n123.
    static QString IntToTypeNumerotation(int32_t AValue, TypeNumerotation AFormat);
};
