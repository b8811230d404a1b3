#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/Mapping.h"

#include <cstdint>

struct IFormatter;

// Sets of integers: the smaller set first, sets of one size element by element, the first
// difference deciding.
struct TOrdreEnsembleInteger {
    static int32_t Comparer(const TypeEnsembleInteger &A, const TypeEnsembleInteger &B) {
        if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
        for (int32_t i = 0; i < A.Count(); ++i)
            if (A.GetVal(i) != B.GetVal(i)) return A.GetVal(i) < B.GetVal(i) ? -1 : 1;
        return 0;
    }
    static bool Egal(const TypeEnsembleInteger &A, const TypeEnsembleInteger &B) {
        return Comparer(A, B) == 0;
    }
};

// Integers to integers and integers to sets of integers, keys in signed order; an absent
// key reads as 0 or the empty set. Create(true) keeps the index by value then key.
using MappingIntegerInteger =
    TMapping<int32_t, int32_t, TOrdreParDefaut<int32_t>, TOrdreParDefaut<int32_t>>;
using MappingIntegerEnsembleInteger =
    TMapping<int32_t, TypeEnsembleInteger, TOrdreParDefaut<int32_t>, TOrdreEnsembleInteger>;

extern template class TMapping<int32_t, int32_t, TOrdreParDefaut<int32_t>,
                               TOrdreParDefaut<int32_t>>;
extern template class TMapping<int32_t, TypeEnsembleInteger, TOrdreParDefaut<int32_t>,
                               TOrdreEnsembleInteger>;

// The stored form: the inverse-lookup flag (Boolean), the number of pairs (Integer), then
// each pair in key order: the key, then the value (an Integer, or a set as its count and
// its elements). Reading builds a new map and replaces AMapping only once it is whole; a
// count the bytes left cannot hold is refused ("Erreur de lecture du flux") before
// anything is allocated, as are keys out of order.
void EcrireMapping(IFormatter *AFormateur, const MappingIntegerInteger &AMapping);
void LireMapping(IFormatter *AFormateur, MappingIntegerInteger &AMapping);
void EcrireMapping(IFormatter *AFormateur, const MappingIntegerEnsembleInteger &AMapping);
void LireMapping(IFormatter *AFormateur, MappingIntegerEnsembleInteger &AMapping);
