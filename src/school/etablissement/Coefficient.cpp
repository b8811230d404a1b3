/*
 * Tests and compares coefficients, and decodes their 16-bit form.
 */
#include "school/etablissement/Coefficient.h"

#include <cmath>

bool EstCoefficientValide(TypeCoefficient ACoefficient) { return std::isfinite(ACoefficient); }

bool CoefficientsEgaux(TypeCoefficient A, TypeCoefficient B) {
    return A == B || (std::isnan(A) && std::isnan(B));
}

TypeCoefficient CoefficientDepuisMot(uint16_t AMot) {
    const unsigned unites = AMot >> 8;
    const unsigned centiemes = AMot & 0xFF;
    if (AMot >= 0xFFFE || centiemes >= 100) return CoefficientVide;
    // For 0x0132 the units are 1 and the hundredths 50, so (100 + 50) * 0.01 gives 1.5.
    return (unites * 100 + centiemes) * 0.01;
}
