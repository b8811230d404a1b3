#pragma once

#include <bit>
#include <cstdint>

// A total order on doubles, for stored values and sorted lists: negative not-a-numbers,
// minus infinity, the finite numbers (both zeros equal), plus infinity, positive
// not-a-numbers. Every value equals itself, not-a-numbers included.

inline int64_t DoubleVersBits(double AValeur) { return std::bit_cast<int64_t>(AValeur); }
inline double BitsVersDouble(int64_t ABits) { return std::bit_cast<double>(ABits); }

// 0 negative NaN, 1 minus infinity, 2 finite, 3 plus infinity, 4 positive NaN.
inline int32_t ClasseDouble(double AValeur) {
    const uint64_t b = std::bit_cast<uint64_t>(AValeur);
    if (b > 0xFFF0000000000000u) return 0;
    if (b == 0xFFF0000000000000u) return 1;
    if (b == 0x7FF0000000000000u) return 3;
    if (b > 0x7FF0000000000000u && b < 0x8000000000000000u) return 4;
    return 2;
}

inline int32_t ComparerDoubles(double A, double B) {
    const uint64_t a = std::bit_cast<uint64_t>(A), b = std::bit_cast<uint64_t>(B);
    if (a == b) return 0;
    const int32_t ca = ClasseDouble(A), cb = ClasseDouble(B);
    if (ca != cb) return ca < cb ? -1 : 1;
    switch (ca) {
    case 2: return A < B ? -1 : (A > B ? 1 : 0);
    case 4: return a < b ? -1 : 1;
    default: return a > b ? -1 : 1; // class 0: the larger pattern is the smaller number
    }
}

// The same order under its other name.
inline int32_t ComparerDoublesOrdreTotal(double A, double B) { return ComparerDoubles(A, B); }

inline bool DoublesEgaux(double A, double B) { return ComparerDoubles(A, B) == 0; }
inline bool DoublesDifferents(double A, double B) { return ComparerDoubles(A, B) != 0; }
