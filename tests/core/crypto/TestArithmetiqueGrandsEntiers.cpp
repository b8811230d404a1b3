/*
 * Checks modular exponentiation on numbers stored as 32-bit words, least significant word first.
 * Random operands are compared with OpenSSL's result, and fixed cases cover the edges. The
 * conversions to and from OpenSSL rely on InverserOctets, which has its own test: an error there
 * would also upset the comparison with the reference.
 */
#include "core/crypto/ArithmetiqueGrandsEntiers.h"

#include "core/crypto/Aleatoire.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <memory>
#include <vector>

namespace {

using TMots = std::vector<uint32_t>;

// Lets unique_ptr release a BIGNUM, so a test that stops early does not leak it.
struct TLibererBN {
    void operator()(BIGNUM *A) const { BN_free(A); }
};
using TBN = std::unique_ptr<BIGNUM, TLibererBN>;

// Works on a copy because InverserOctets reverses in place. On a little-endian machine, reversing
// all the bytes gives the big-endian form BN_bin2bn reads.
TBN VersBN(const TMots &AMots) {
    TMots grosBoutiste = AMots;
    ArithmetiqueGrandsEntiers::InverserOctets(grosBoutiste.data(), int32_t(grosBoutiste.size()));
    return TBN(BN_bin2bn(reinterpret_cast<const unsigned char *>(grosBoutiste.data()),
                         int(grosBoutiste.size() * 4), nullptr));
}

// OpenSSL's own exponentiation, the reference.
TMots PuissanceReference(const TMots &ABase, const TMots &AExposant, const TMots &AModule) {
    const TBN b = VersBN(ABase), e = VersBN(AExposant), m = VersBN(AModule), r(BN_new());
    BN_CTX *ctx = BN_CTX_new();
    EXPECT_EQ(BN_mod_exp(r.get(), b.get(), e.get(), m.get(), ctx), 1);
    BN_CTX_free(ctx);
    TMots mots(ABase.size());
    // Pads with leading zeros to the full width, so that a small result still compares word for
    // word.
    EXPECT_EQ(
        BN_bn2binpad(r.get(), reinterpret_cast<unsigned char *>(mots.data()), int(mots.size() * 4)),
        int(mots.size() * 4));
    ArithmetiqueGrandsEntiers::InverserOctets(mots.data(), int32_t(mots.size()));
    return mots;
}

TMots Aleatoires(size_t ANombre) {
    TMots m(ANombre);
    OctetsAleatoires(m.data(), m.size() * 4);
    return m;
}

// The whole byte sequence is reversed: the words change places and so do the bytes inside each.
TEST(ArithmetiqueGrandsEntiers, InversionDesOctets) {
    TMots m = {0x04030201, 0x08070605, 0x0C0B0A09};
    ArithmetiqueGrandsEntiers::InverserOctets(m.data(), 3);
    EXPECT_EQ(m, (TMots{0x090A0B0C, 0x05060708, 0x01020304}));
}

TEST(ArithmetiqueGrandsEntiers, PuissanceModulaireCommeLaReference) {
    struct Cas {
        const char *nom;
        size_t mots;
        int tirages;
        bool exposantCourt; // 65537, the public exponent of the RSA keys
        int motsNulsModule; // the modulus's top words left at zero
    };
    const Cas cas[] = {
        {"un mot", 1, 50, false, 0},     {"deux mots", 2, 50, false, 0},
        {"huit mots", 8, 20, false, 0},  {"module court", 8, 20, false, 5},
        {"seize mots", 16, 3, false, 0}, {"RSA 2048", 64, 3, true, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        for (int t = 0; t < c.tirages; ++t) {
            // The modulus is not forced to be odd, so the method must also handle even ones.
            TMots base = Aleatoires(c.mots), exposant = Aleatoires(c.mots),
                  module = Aleatoires(c.mots);
            if (c.exposantCourt) exposant.assign(c.mots, 0), exposant[0] = 65537;
            // With 5 of 8 top words cleared, the modulus has at most 3 significant words while the
            // base keeps 8, which tests the reduction of a much larger base.
            for (int i = 0; i < c.motsNulsModule; ++i) module[c.mots - 1 - size_t(i)] = 0;
            // A random single word can be zero, and a zero modulus throws.
            if (module[0] == 0 && c.mots == 1) module[0] = 7;
            TMots resultat(c.mots);
            ArithmetiqueGrandsEntiers::PuissanceModulaire(
                base.data(), exposant.data(), module.data(), resultat.data(), int32_t(c.mots));
            ASSERT_EQ(resultat, PuissanceReference(base, exposant, module)) << "tirage " << t;
        }
    }
}

TEST(ArithmetiqueGrandsEntiers, CasLimites) {
    // The oversized base is 2^32 + 12: 2^32 % 7 = 4, and (4 + 12) % 7 = 2. A modulus of one gives
    // 0. The last modulus is 2^63, whose low word is zero, and 3^2 = 9 stays below it.
    const struct {
        const char *nom;
        TMots base, exposant, module, attendu;
    } cas[] = {
        {"exposant nul", {5, 0}, {0, 0}, {7, 0}, {1, 0}},
        {"module un", {5, 0}, {3, 0}, {1, 0}, {0, 0}},
        {"base nulle", {0, 0}, {3, 0}, {7, 0}, {0, 0}},
        {"base au-delà du module",
         {12, 1},
         {1, 0},
         {7, 0},
         {(uint32_t((uint64_t(1) << 32) % 7) + 12) % 7, 0}},
        {"module d'un mot haut", {3, 0}, {2, 0}, {0, 0x80000000u}, {9, 0}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TMots r(2);
        ArithmetiqueGrandsEntiers::PuissanceModulaire(c.base.data(), c.exposant.data(),
                                                      c.module.data(), r.data(), 2);
        EXPECT_EQ(r, c.attendu);
    }
    // The result may be written over the base.
    TMots b = {3, 0};
    // 3^4 = 81 is below 1000, so no reduction hides an error caused by the shared buffer.
    const TMots e = {4, 0}, m = {1000, 0};
    ArithmetiqueGrandsEntiers::PuissanceModulaire(b.data(), e.data(), m.data(), b.data(), 2);
    EXPECT_EQ(b, (TMots{81, 0}));
    const TMots zero = {0, 0};
    TMots r(2);
    EXPECT_THROW(
        ArithmetiqueGrandsEntiers::PuissanceModulaire(b.data(), e.data(), zero.data(), r.data(), 2),
        EDivByZero);
}

} // namespace
