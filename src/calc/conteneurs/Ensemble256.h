#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// A set of the members 0 to 255 in 32 bytes (occupation by zone, statistics, the offsets of
// a course mask on one cycle).
struct TypeEnsemble256 {
    std::array<uint64_t, 4> Mots{};

    constexpr bool EstVide() const { return (Mots[0] | Mots[1] | Mots[2] | Mots[3]) == 0; }
    constexpr bool Contient(uint32_t AValeur) const {
        return AValeur <= 255 && ((Mots[AValeur / 64] >> (AValeur % 64)) & 1);
    }
    friend constexpr bool operator==(const TypeEnsemble256 &, const TypeEnsemble256 &) = default;
};

// A := A + B.
constexpr void UnionEnsemble256(TypeEnsemble256 &A, const TypeEnsemble256 &B) {
    for (size_t i = 0; i < 4; ++i) A.Mots[i] |= B.Mots[i];
}
// A := A - B.
constexpr void DifferenceEnsemble256(TypeEnsemble256 &A, const TypeEnsemble256 &B) {
    for (size_t i = 0; i < 4; ++i) A.Mots[i] &= ~B.Mots[i];
}
// Values above 255 are ignored.
constexpr void Inclure(TypeEnsemble256 &A, uint32_t AValeur) {
    if (AValeur <= 255) A.Mots[AValeur / 64] |= uint64_t(1) << (AValeur % 64);
}
constexpr int32_t Nombre(const TypeEnsemble256 &A) {
    int32_t n = 0;
    for (uint64_t m : A.Mots) n += std::popcount(m);
    return n;
}
// -1 and -1 for the empty set.
constexpr void Bornes(const TypeEnsemble256 &A, int32_t &APremier, int32_t &ADernier) {
    APremier = ADernier = -1;
    for (int32_t i = 0; i < 4; ++i)
        if (A.Mots[size_t(i)]) {
            APremier = i * 64 + std::countr_zero(A.Mots[size_t(i)]);
            break;
        }
    for (int32_t i = 3; i >= 0; --i)
        if (A.Mots[size_t(i)]) {
            ADernier = i * 64 + 63 - std::countl_zero(A.Mots[size_t(i)]);
            break;
        }
}
