#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <utility>

// Saturated integers: 2147483647 stands for plus infinity, -2147483647 for minus infinity.
constexpr int32_t EntierPlusInfini = 2147483647;
constexpr int32_t EntierMoinsInfini = -2147483647;

enum TRoundingMode : uint8_t { rmNearest, rmDown, rmUp, rmTruncate };

class TMethodesMathematique : public TClasseNonInstanciable {
public:
    // Adds AIncrement to AValeur without overflow; true when the result is minus infinity
    // or was pushed to one above it.
    static bool IncrementerSansDebordement(int32_t &AValeur, int32_t AIncrement);
    static int32_t ProduitSansDebordement(int32_t A, int32_t B);

    // Rounds through single precision first, which absorbs representation errors such as
    // 0.99999999 (so integers above 2^24 lose precision); saturates to the markers.
    static int32_t DoubleEnEntier(double AValeur, TRoundingMode AMode);
    // The same rounding straight from the double: every integer of the 32-bit range stays
    // exact, for counts that must not drift (the seconds of long durations).
    static int32_t DoubleEnEntierExact(double AValeur, TRoundingMode AMode);

    // CRC-16/ARC: reflected polynomial A001, initial value 0, no final inversion.
    static uint16_t Crc16(const void *ATampon, size_t ALongueur);
    // zlib's CRC-32 update from AInitial (0 for a fresh checksum).
    static uint32_t Crc32(const void *ATampon, size_t ALongueur, uint32_t AInitial);
    static uint32_t Crc32(const QByteArray &AOctets, uint32_t AInitial);
    // The complement of the CRC-32 of the UTF-16 little-endian bytes, started at FFFFFFFF.
    static uint32_t Crc32_Old(const QString &AChaine);

    // Number of bits set.
    static uint32_t CompterElements(const void *ATampon, size_t ALongueur);

    template <class T> static void Permuter(T &A, T &B) noexcept(noexcept(std::swap(A, B))) {
        std::swap(A, B);
    }

    // The quotient rounded towards minus infinity, and the remainder with the divisor's sign.
    static int32_t DivExact(int32_t A, int32_t B);
    static void DivModExact(int32_t A, int32_t B, int32_t &AQuotient, int32_t &AReste);
};

// DoubleEnEntier(x * n, mode) / n.
double ArrondirAuMultiple(double AValeur, int32_t AMultiple, TRoundingMode AMode);

// Stein's algorithm; Pgcd(a, 0) = a, Pgcd(0, b) = b.
uint32_t Pgcd(uint32_t A, uint32_t B);

// A denominator of 0 marks an absent fraction.
struct TypeFraction {
    int32_t Numerateur = 0;
    uint32_t Denominateur = 0;
};

TypeFraction AjouterFractions(const TypeFraction &A, const TypeFraction &B);
double FractionEnDouble(const TypeFraction &AFraction);

// |A - B| <= ATolerance; a tolerance of 0 becomes max(min(|A|, |B|) * 1E-12, 1E-12), so
// that values computed by different roads still compare equal.
bool DoublesProches(double A, double B, double ATolerance = 0);
