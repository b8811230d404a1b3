/*
 * Instantiates both integer sets and orders the unsigned ones.
 */
#include "core/conteneurs/EnsembleCardinal.h"

template class TypeEnsemble<uint32_t>;
template class TypeEnsemble<int32_t>;

int32_t ComparerEnsemblesCardinal(const TypeEnsembleCardinal &A, const TypeEnsembleCardinal &B) {
    if (A.Count() != B.Count()) return A.Count() - B.Count();
    // Compared, not subtracted: 0 - 3000000000 would wrap to positive 1294967296.
    for (int32_t i = 0; i < A.Count(); ++i)
        if (A[i] != B[i]) return A[i] > B[i] ? 1 : -1;
    return 0;
}
