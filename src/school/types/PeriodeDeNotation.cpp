/*
 * Compares two marking periods through byte arrays, returning at the first field that differs.
 */
#include "school/types/PeriodeDeNotation.h"

#include "core/comparaisons/Comparaisons.h"

#include <iterator>

int32_t TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(const TypePeriodeDeNotation &A,
                                                               const TypePeriodeDeNotation &B) {
    // The term is weighed before the half-year whatever the system, so two half-year periods with
    // different terms are ordered by term.
    const uint8_t a[] = {uint8_t(A.GenreNotation), A.NotationTrimestrielle, A.NotationSemestrielle};
    const uint8_t b[] = {uint8_t(B.GenreNotation), B.NotationTrimestrielle, B.NotationSemestrielle};
    int32_t r = 0;
    for (size_t i = 0; i < std::size(a); ++i)
        if (::ComparerByte(a[i], b[i], r)) return r;
    return 0;
}
