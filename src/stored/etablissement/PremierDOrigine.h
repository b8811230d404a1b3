#pragma once

#include <cstdint>

// The first row (in table order) of a table of predefined rows that has the origin AOrigine;
// 0 when none. For the small reference tables without a key lookup of their origin.
template <class X, class O> uint32_t PremierDOrigine(const X &ATable, O AOrigine) {
    for (const uint32_t n : ATable.TousLesNumeros())
        if (ATable.GetArticleExistant(n)->OrigineCreation == AOrigine) return n;
    return 0;
}
