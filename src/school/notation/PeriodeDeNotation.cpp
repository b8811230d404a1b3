/*
 * Orders grading-period values by packing their three one-byte fields into one integer, the most
 * significant field highest.
 */
#include "school/notation/PeriodeDeNotation.h"

int32_t ComparerPeriodesDeNotation(const TypePeriodeDeNotation &A, const TypePeriodeDeNotation &B) {
    const auto cle = [](const TypePeriodeDeNotation &P) {
        return uint32_t(P.GenreNotation) << 16 | uint32_t(P.NotationTrimestrielle) << 8 |
               uint32_t(P.NotationSemestrielle);
    };
    const uint32_t a = cle(A), b = cle(B);
    return (a > b) - (a < b);
}
