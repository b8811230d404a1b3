/*
 * Provides integer arithmetic that saturates, rounding from doubles to 32-bit integers, checksums,
 * bit counting, floor division and small fraction helpers. The saturating functions share the two
 * markers EntierPlusInfini and EntierMoinsInfini, and both public rounding methods go through
 * Arrondir, differing only in the pass through single precision. ArrondirAuMultiple builds on that
 * rounding and AjouterFractions on Pgcd. No function keeps state between calls.
 */
#include "core/numerique/Mathematique.h"

#include "core/socle/Exceptions.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <zlib.h>

bool TMethodesMathematique::IncrementerSansDebordement(int32_t &AValeur, int32_t AIncrement) {
    // A value already at a marker absorbs any increment, even the opposite infinity.
    if (AValeur == EntierPlusInfini || AValeur == EntierMoinsInfini)
        return AValeur == EntierMoinsInfini;
    if (AIncrement == EntierPlusInfini || AIncrement == EntierMoinsInfini) {
        AValeur = AIncrement;
        return AValeur == EntierMoinsInfini;
    }
    // Operands of opposite signs cannot overflow, so only equal signs are checked, in 64 bits.
    if (AValeur >= 0 && AIncrement >= 0) {
        if (int64_t(AValeur) + AIncrement > EntierPlusInfini) {
            AValeur = EntierPlusInfini;
            return false;
        }
    } else if (AValeur < 0 && AIncrement < 0) {
        // Tests whether the sum would reach the minus infinity marker or go below it: -2147483600
        // plus -100 stores -2147483646 and answers true.
        if (int64_t(AValeur) + EntierPlusInfini <= -int64_t(AIncrement)) {
            AValeur = EntierMoinsInfini + 1;
            return true;
        }
    }
    AValeur += AIncrement;
    return false;
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t A, int32_t B) {
    if (A == 0) return 0;
    // Widened before taking the absolute value, because the smallest 32-bit integer has no
    // positive counterpart in 32 bits.
    const int64_t absA = std::abs(int64_t(A)), absB = std::abs(int64_t(B));
    // Dividing the bound first means the 32-bit product is computed only when it fits.
    if (EntierPlusInfini / absA > absB) return A * B;
    return (A < 0) != (B < 0) ? EntierMoinsInfini : EntierPlusInfini;
}

namespace {
// AReduire passes the value through single precision before rounding.
int32_t Arrondir(double AValeur, TRoundingMode AMode, bool AReduire) {
    // Not-a-number fails both comparisons and so reaches its own test, while the infinities are
    // turned into markers here.
    if (AValeur > 2147483647.0) return EntierPlusInfini;
    if (AValeur < -2147483647.0) return EntierMoinsInfini;
    if (std::isnan(AValeur)) LeverOperationFlottanteIncorrecte();
    // With reduction, 0.99999999 becomes 1 and rmDown gives 1; without it, rmDown gives 0.
    const double v = AReduire ? double(float(AValeur)) : AValeur;
    double r;
    switch (AMode) {
    // Halves go towards plus infinity: 2.5 gives 3 and -2.5 gives -2.
    case rmNearest: r = std::floor(v + 0.5); break;
    case rmDown: r = std::floor(v); break;
    case rmUp: r = std::ceil(v); break;
    default: r = std::trunc(v); break;
    }
    // Single precision can carry a value just inside the bounds past them (2147483600
    // becomes 2^31), and so can rounding up: the result saturates instead of wrapping.
    if (r > 2147483647.0) return EntierPlusInfini;
    if (r < -2147483647.0) return EntierMoinsInfini;
    return int32_t(r);
}
} // namespace

int32_t TMethodesMathematique::DoubleEnEntier(double AValeur, TRoundingMode AMode) {
    return Arrondir(AValeur, AMode, true);
}

int32_t TMethodesMathematique::DoubleEnEntierExact(double AValeur, TRoundingMode AMode) {
    return Arrondir(AValeur, AMode, false);
}

namespace {
// Entry i is the remainder of the single byte i after eight shifts, computed at compile time, so
// that Crc16 handles a whole byte per lookup.
struct TTableCrc16 {
    uint16_t Valeurs[256];
    constexpr TTableCrc16() : Valeurs() {
        for (int i = 0; i < 256; ++i) {
            uint16_t c = uint16_t(i);
            for (int b = 0; b < 8; ++b)
                c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
            Valeurs[i] = c;
        }
    }
};
constexpr TTableCrc16 TableCrc16;
} // namespace

uint16_t TMethodesMathematique::Crc16(const void *ATampon, size_t ALongueur) {
    const auto *p = static_cast<const uint8_t *>(ATampon);
    uint16_t crc = 0;
    for (size_t i = 0; i < ALongueur; ++i)
        crc = uint16_t((crc >> 8) ^ TableCrc16.Valeurs[(crc ^ p[i]) & 0xFF]);
    return crc;
}

uint32_t TMethodesMathematique::Crc32(const void *ATampon, size_t ALongueur, uint32_t AInitial) {
    // An earlier result passed as AInitial continues the checksum over the next piece of data. An
    // empty buffer returns AInitial unchanged.
    uLong crc = AInitial;
    const auto *p = static_cast<const Bytef *>(ATampon);
    // zlib takes lengths as uInt: long buffers go in slices.
    while (ALongueur > 0) {
        const uInt n = uInt(std::min<size_t>(ALongueur, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, p, n);
        p += n;
        ALongueur -= n;
    }
    return uint32_t(crc);
}

uint32_t TMethodesMathematique::Crc32(const QByteArray &AOctets, uint32_t AInitial) {
    return Crc32(AOctets.constData(), size_t(AOctets.size()), AInitial);
}

uint32_t TMethodesMathematique::Crc32_Old(const QString &AChaine) {
    // Splitting each UTF-16 unit by hand puts the low byte first whatever the byte order of the
    // machine.
    QByteArray octets(AChaine.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < AChaine.size(); ++i) {
        const char16_t c = AChaine.at(i).unicode();
        octets[2 * i] = char(c & 0xFF);
        octets[2 * i + 1] = char(c >> 8);
    }
    // zlib inverts the register on entry and on exit. Starting from all ones cancels the first
    // inversion and the complement cancels the second; an empty string gives 0.
    return ~Crc32(octets, 0xFFFFFFFFu);
}

uint32_t TMethodesMathematique::CompterElements(const void *ATampon, size_t ALongueur) {
    const auto *p = static_cast<const uint8_t *>(ATampon);
    uint32_t n = 0;
    size_t i = 0;
    for (; i + 8 <= ALongueur; i += 8) {
        uint64_t mot;
        // Copying the eight bytes avoids an unaligned read; their order does not affect the number
        // of bits set.
        std::memcpy(&mot, p + i, 8);
        n += uint32_t(std::popcount(mot));
    }
    for (; i < ALongueur; ++i) n += uint32_t(std::popcount(p[i]));
    return n;
}

void TMethodesMathematique::DivModExact(int32_t A, int32_t B, int32_t &AQuotient, int32_t &AReste) {
    if (B == 0) LeverDivisionParZero();
    // This quotient would be 2147483648, which does not fit, and the division itself would be
    // undefined.
    if (A == std::numeric_limits<int32_t>::min() && B == -1) LeverDebordementEntier();
    int32_t q = A / B, r = A % B;
    // C++ division truncates towards zero, so a remainder whose sign differs from the divisor's
    // needs one step down: -7 by 2 goes from (-3, -1) to (-4, 1).
    if (r != 0 && ((r < 0) != (B < 0))) {
        --q;
        r += B;
    }
    AQuotient = q;
    AReste = r;
}

int32_t TMethodesMathematique::DivExact(int32_t A, int32_t B) {
    int32_t q, r;
    DivModExact(A, B, q, r);
    return q;
}

double ArrondirAuMultiple(double AValeur, int32_t AMultiple, TRoundingMode AMode) {
    // AMultiple is the number of steps per unit: 0.37 with 4 gives 1.48, rounded to 1, hence 0.25.
    return double(TMethodesMathematique::DoubleEnEntier(AValeur * AMultiple, AMode)) / AMultiple;
}

uint32_t Pgcd(uint32_t A, uint32_t B) {
    if (A == 0) return B;
    if (B == 0) return A;
    // The power of two common to both is set aside and restored at the end: for 12 and 18 it is 2,
    // the loop finds 3, and the result is 6.
    const int decalage = std::countr_zero(A | B);
    A >>= std::countr_zero(A);
    do {
        B >>= std::countr_zero(B);
        if (A > B) std::swap(A, B);
        // Both are odd here with B at least A, so the difference is even and the next pass can
        // halve it again.
        B -= A;
    } while (B != 0);
    return A << decalage;
}

TypeFraction AjouterFractions(const TypeFraction &A, const TypeFraction &B) {
    if (A.Denominateur == 0 && B.Denominateur == 0) return {A.Numerateur + B.Numerateur, 0};
    if (A.Denominateur == 0) return B;
    if (B.Denominateur == 0) return A;
    // Dividing by the common divisor gives the least common denominator: 1/6 + 1/4 becomes (2 +
    // 3)/12. The sum is not reduced, so 1/6 + 1/6 stays 2/6.
    const uint32_t g = Pgcd(A.Denominateur, B.Denominateur);
    TypeFraction r;
    r.Numerateur = int32_t(int64_t(A.Numerateur) * (B.Denominateur / g) +
                           int64_t(B.Numerateur) * (A.Denominateur / g));
    r.Denominateur = (A.Denominateur / g) * B.Denominateur;
    return r;
}

double FractionEnDouble(const TypeFraction &AFraction) {
    if (AFraction.Denominateur == 0) return 0.0;
    return double(AFraction.Numerateur) / double(AFraction.Denominateur);
}

bool DoublesProches(double A, double B, double ATolerance) {
    // Below a magnitude of 1 the absolute floor applies; above it the tolerance grows with the
    // smaller value. Not-a-number is close to nothing.
    if (ATolerance == 0) ATolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-12, 1E-12);
    return std::fabs(A - B) <= ATolerance;
}
