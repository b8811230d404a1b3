#pragma once

#include "core/comparaisons/Comparaisons.h"

#include <cstdint>

// The display order of a table of reasons: the reason not yet known before every other, the
// others by label in the string sort, case ignored.
template <class T, class O>
int32_t ComparerAffichageMotifs(const T &A, const T &B, O ANonEncoreConnu) {
    const bool a = A.OrigineCreation == ANonEncoreConnu;
    const bool b = B.OrigineCreation == ANonEncoreConnu;
    if (a != b) return a ? -1 : 1;
    int32_t r = 0;
    ComparerTexteTri(A.Libelle, B.Libelle, r);
    return r;
}
