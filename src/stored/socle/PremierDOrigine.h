#pragma once

#include <cstdint>

// The first row (in table order) of a small reference table that satisfies AChoisir; 0 when
// none. For the tables of predefined rows without a key lookup of what a manager looks for.
template <class X, class F> uint32_t PremierTel(const X &ATable, F AChoisir) {
    for (const uint32_t n : ATable.TousLesNumeros())
        if (AChoisir(*ATable.GetArticleExistant(n))) return n;
    return 0;
}

// The first row of origin AOrigine.
template <class X, class O> uint32_t PremierDOrigine(const X &ATable, O AOrigine) {
    return PremierTel(ATable,
                      [&](const auto &AArticle) { return AArticle.OrigineCreation == AOrigine; });
}
