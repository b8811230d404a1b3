#pragma once

#include <cstdint>

// The first row, in table order, that AEst accepts (it takes the row); 0 when none. For the
// managers' look-ups by a field the table has no key on: the tables of fixed rows are small.
template <class X, class P> uint32_t PremiereLigneQui(const X &ATable, P AEst) {
    for (const uint32_t n : ATable.TousLesNumeros())
        if (AEst(*ATable.GetArticleExistant(n))) return n;
    return 0;
}
