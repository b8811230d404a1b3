#pragma once

#include "data/tables/index/IndexComparaison.h"

#include <cstdint>

// Key lookups of a table that keeps one index on its exact key and one whose text fields
// carry "^" (case and accents ignored).
template <class T> struct TUtilRechercheArticle {
    // The first row with every key field of ACle: on AIndexExact, or on AIndexSansCasse
    // with AIgnorerCasseEtAccents; 0 when none.
    static uint32_t TrouverNumeroDIndex(const T &ACle, const TIndexComparaison_ &AIndexExact,
                                        const TIndexComparaison_ &AIndexSansCasse,
                                        bool AIgnorerCasseEtAccents) {
        return (AIgnorerCasseEtAccents ? AIndexSansCasse : AIndexExact).NumeroDeCle(&ACle, 0);
    }
};
