#pragma once

#include "core/conteneurs/Ensemble.h"

// Sets of article numbers, resources, weeks and slots: unsigned order.
using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;
// The same over signed numbers, in signed order.
using TypeEnsembleInteger = TypeEnsemble<int32_t>;

extern template class TypeEnsemble<uint32_t>;
extern template class TypeEnsemble<int32_t>;

// The count first (A's minus B's), then the first differing value (positive when A's is
// greater); 0 when equal. A total order on sets, not inclusion.
int32_t ComparerEnsemblesCardinal(const TypeEnsembleCardinal &A, const TypeEnsembleCardinal &B);
