/*
 * Supplies a plain pair of 32-bit numbers with the comparisons that let it be kept in a sorted
 * set.
 */
#pragma once

#include "core/conteneurs/Ensemble.h"

#include <compare>
#include <cstdint>

// A pair of numbers, ordered by the first, then the second.
struct TypeCardinalCardinal {
    uint32_t Numero1 = 0;
    uint32_t Numero2 = 0;

    static constexpr TypeCardinalCardinal Create(uint32_t ANumero1, uint32_t ANumero2) {
        return {ANumero1, ANumero2};
    }
    friend constexpr bool operator==(const TypeCardinalCardinal &,
                                     const TypeCardinalCardinal &) = default;
    // Follows the declaration order of the fields, so swapping them would change the sorting: (1,
    // 9) comes before (2, 0).
    friend constexpr auto operator<=>(const TypeCardinalCardinal &,
                                      const TypeCardinalCardinal &) = default;
};

using TypeEnsembleCardinalCardinal = TypeEnsemble<TypeCardinalCardinal>;
