/*
 * Checks the integer and floating-point helpers: saturating sums and products, rounding to 32-bit
 * integers, checksums, bit counting, floored division, fractions and tolerant comparison. Most
 * tests run a table of cases through one function. Throughout the saturating functions, 2147483647
 * and -2147483647 stand at the two ends of the range as infinities.
 */
#include "core/numerique/Mathematique.h"
#include "core/socle/Exceptions.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>

TEST(Mathematique, SaturationAutourDesInfinis) {
    struct Cas {
        int32_t valeur, increment, resultat;
        bool negatif;
    };
    // An infinite value ignores a finite increment, and an infinite increment wins over a finite
    // value. A finite sum that overflows downwards stops at -2147483646, one above the negative
    // infinity. The returned flag is not the sign of the result: -5 + 3 gives -2 and false.
    const Cas cas[] = {
        {2147483637, 20, 2147483647, false},
        {-2147483637, -20, -2147483646, true},
        {2147483647, -5, 2147483647, false},
        {-2147483647, 5, -2147483647, true},
        {3, -2147483647, -2147483647, true},
        {3, 2147483647, 2147483647, false},
        {-5, 3, -2, false},
    };
    for (const Cas &c : cas) {
        int32_t v = c.valeur;
        EXPECT_EQ(TMethodesMathematique::IncrementerSansDebordement(v, c.increment), c.negatif)
            << c.valeur;
        EXPECT_EQ(v, c.resultat) << c.valeur;
    }
    // The true product is 2^32, whose low 32 bits are all zero; plain 32-bit arithmetic would give
    // 0.
    EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(65536, 65536), 2147483647);
    EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(-65536, 65536), -2147483647);
    EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(0, 65536), 0);
    EXPECT_EQ(TMethodesMathematique::ProduitSansDebordement(-300, 7), -2100);
}

TEST(Mathematique, ArrondisParSimplePrecision) {
    struct Cas {
        double x;
        TRoundingMode mode;
        int32_t r;
    };
    // Ties go upwards, so 2.5 gives 3 but -2.5 gives -2. The value is first narrowed to a float:
    // 23.99999999 becomes 24 before rmDown is applied, so the result is 24 and not 23.
    const Cas cas[] = {
        {2.5, rmNearest, 3},
        {-2.5, rmNearest, -2},
        {2.5, rmDown, 2},
        {2.5, rmUp, 3},
        {-2.5, rmTruncate, -2},
        {23.99999999, rmDown, 24},
        {0.99999999, rmTruncate, 1},
        {3e9, rmNearest, 2147483647},
        {-3e9, rmDown, -2147483647},
        {2147483600.0, rmDown, 2147483647}, // single precision reads 2^31: saturated, not wrapped
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TMethodesMathematique::DoubleEnEntier(c.x, c.mode), c.r) << c.x;
    EXPECT_THROW(TMethodesMathematique::DoubleEnEntier(std::nan(""), rmNearest), EInvalidOp);
    // The second argument is the number of parts per unit: 2.26 * 4 = 9.04, rounded to 9, and 9 /
    // 4 = 2.25.
    EXPECT_DOUBLE_EQ(ArrondirAuMultiple(2.26, 4, rmNearest), 2.25);
}

// Without the step through single precision: the same rounding and saturation, but whole
// numbers past 2^24 and values just below an integer are kept.
TEST(Mathematique, ArrondisExacts) {
    struct Cas {
        double x;
        TRoundingMode mode;
        int32_t simple, exact;
    };
    // Between 2^26 and 2^27 floats are 8 apart, so 67125780 lies halfway between two of them and
    // falls to 67125776. Likewise 16777217 is 2^24 + 1 and loses its last unit.
    const Cas cas[] = {
        {67125780.0, rmNearest, 67125776, 67125780}, // the seconds of 18,646 hours 3 minutes
        {16777217.0, rmDown, 16777216, 16777217},
        {23.99999999, rmDown, 24, 23},
        {2147483600.0, rmDown, 2147483647, 2147483600},
        {2147483646.6, rmUp, 2147483647, 2147483647},
        {-2.5, rmNearest, -2, -2},
        {3e9, rmNearest, 2147483647, 2147483647},
        {-3e9, rmTruncate, -2147483647, -2147483647},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(TMethodesMathematique::DoubleEnEntier(c.x, c.mode), c.simple) << c.x;
        EXPECT_EQ(TMethodesMathematique::DoubleEnEntierExact(c.x, c.mode), c.exact) << c.x;
    }
    EXPECT_THROW(TMethodesMathematique::DoubleEnEntierExact(std::nan(""), rmUp), EInvalidOp);
}

TEST(Mathematique, SommesDeControle) {
    const QByteArray v("123456789");
    EXPECT_EQ(TMethodesMathematique::Crc16(v.constData(), size_t(v.size())), 0xBB3D);
    EXPECT_EQ(TMethodesMathematique::Crc16(v.constData(), 0), 0);
    EXPECT_EQ(TMethodesMathematique::Crc32(v, 0), 0xCBF43926u);
    // Continued from a partial checksum.
    const uint32_t partiel = TMethodesMathematique::Crc32(v.constData(), 4, 0);
    // The seed is the finished checksum of the first four bytes, so data can be fed in pieces
    // without any other state.
    EXPECT_EQ(TMethodesMathematique::Crc32(v.constData() + 4, 5, partiel), 0xCBF43926u);
    // Over "A" in UTF-16 little-endian (41 00), started at FFFFFFFF, complemented.
    const QByteArray a("A\0", 2);
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(QStringLiteral("A")),
              ~TMethodesMathematique::Crc32(a, 0xFFFFFFFFu));
    const uint8_t bits[] = {0xFF, 0x01, 0x80, 0, 0, 0, 0, 0, 0, 0x0F};
    // 8 + 1 + 1 + 4 bits are set. The last four sit in the tenth byte, past the first eight.
    EXPECT_EQ(TMethodesMathematique::CompterElements(bits, sizeof bits), 14u);
}

TEST(Mathematique, DivisionsEtFractions) {
    int32_t q, r;
    // The quotient is rounded towards minus infinity, unlike the / operator of C++, and the
    // remainder takes the sign of the divisor: -7 = -4 * 2 + 1 and 7 = -4 * -2 - 1.
    TMethodesMathematique::DivModExact(-7, 2, q, r);
    EXPECT_EQ(q, -4);
    EXPECT_EQ(r, 1);
    TMethodesMathematique::DivModExact(7, -2, q, r);
    EXPECT_EQ(q, -4);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(TMethodesMathematique::DivExact(7, 2), 3);
    EXPECT_THROW(TMethodesMathematique::DivExact(1, 0), EDivByZero);
    // The quotient would be 2147483648, one more than an int32_t can hold.
    EXPECT_THROW(TMethodesMathematique::DivExact(-2147483647 - 1, -1), EIntOverflow);

    EXPECT_EQ(Pgcd(12, 18), 6u);
    EXPECT_EQ(Pgcd(0, 5), 5u);
    EXPECT_EQ(Pgcd(7, 0), 7u);
    const TypeFraction s = AjouterFractions({1, 6}, {1, 4});
    EXPECT_EQ(s.Numerateur, 5);
    EXPECT_EQ(s.Denominateur, 12u);
    // A zero denominator is accepted: numerators still add up, a real denominator on the other
    // side is kept, and the value as a double is 0.
    EXPECT_EQ(AjouterFractions({2, 0}, {3, 0}).Numerateur, 5);
    EXPECT_EQ(AjouterFractions({2, 0}, {1, 3}).Denominateur, 3u);
    EXPECT_DOUBLE_EQ(FractionEnDouble({1, 4}), 0.25);
    EXPECT_EQ(FractionEnDouble({1, 0}), 0.0);
    int a = 1, b = 2;
    TMethodesMathematique::Permuter(a, b);
    EXPECT_EQ(a, 2);
}

TEST(Mathematique, DoublesProches) {
    // A tolerance of 0 asks for the default: 1E-12 times the smaller magnitude, but at least
    // 1E-12. At 1E6 that is 1E-6, so a gap of 5E-7 passes and 2E-6 does not.
    const struct {
        double a, b, tolerance;
        bool proches;
    } cas[] = {
        {1.1, 0.1 + 1.0, 0, true},                               // another road to the same value
        {0, 5E-13, 0, true},                                     // never less than 1E-12
        {0, 2E-12, 0, false},        {1E6, 1E6 + 5E-7, 0, true}, // relative to the smaller value
        {1E6, 1E6 + 2E-6, 0, false}, {-3, 3, 0, false},
        {1, 1.5, 0.5, true}, // a tolerance given is taken as is
        {1, 1.6, 0.5, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(DoublesProches(c.a, c.b, c.tolerance), c.proches) << c.a << " " << c.b;
}
