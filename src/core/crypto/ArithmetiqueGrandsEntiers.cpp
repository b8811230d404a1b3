/*
 * Computes modular powers of numbers held as 32-bit words, and reverses byte order for big-endian
 * input. PuissanceModulaire copies the modulus and exponent, then drives one
 * TMultiplicateurModulaire through squarings and multiplications. Each product is brought back
 * below the modulus by Reduire, which calls the long division in Reste when the word counts
 * require it. A zero modulus must be refused before the first reduction, since the division needs
 * a nonzero top word.
 */
#include "core/crypto/ArithmetiqueGrandsEntiers.h"

#include "core/socle/Exceptions.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <vector>

namespace {

using TMots = std::vector<uint32_t>;

// Words up to the most significant one that is not zero.
int32_t Longueur(const uint32_t *AMots, int32_t ANombre) {
    while (ANombre > 0 && AMots[ANombre - 1] == 0) --ANombre;
    return ANombre;
}

// The remainder of AU (AM words) by AV (AN significant words, AN <= AM), into AReste
// (AN words), by long division (Knuth, algorithm D) on 32-bit digits.
void Reste(const uint32_t *AU, int32_t AM, const uint32_t *AV, int32_t AN, uint32_t *AReste) {
    constexpr uint64_t Base = uint64_t(1) << 32;
    // The general path reads the divisor's second word, so a single word is handled apart. The
    // running remainder stays below the divisor and fits the high half: 2^32 + 5 by 7 goes from 1
    // to 2.
    if (AN == 1) {
        uint64_t r = 0;
        for (int32_t i = AM - 1; i >= 0; --i) r = ((r << 32) | AU[i]) % AV[0];
        AReste[0] = uint32_t(r);
        return;
    }
    // Normalised so that the divisor's top word has its high bit set.
    const int s = std::countl_zero(AV[AN - 1]);
    // The dividend gets one more word for the bits that the shift pushes out of its top.
    TMots vn(static_cast<size_t>(AN)), un(static_cast<size_t>(AM) + 1);
    // Each word takes in the top s bits of the word below it.
    for (int32_t i = AN - 1; i > 0; --i)
        vn[size_t(i)] = s ? (AV[i] << s) | uint32_t(uint64_t(AV[i - 1]) >> (32 - s)) : AV[i];
    vn[0] = AV[0] << s;
    un[size_t(AM)] = s ? uint32_t(uint64_t(AU[AM - 1]) >> (32 - s)) : 0;
    for (int32_t i = AM - 1; i > 0; --i)
        un[size_t(i)] = s ? (AU[i] << s) | uint32_t(uint64_t(AU[i - 1]) >> (32 - s)) : AU[i];
    un[0] = AU[0] << s;
    // One quotient digit per pass, from the highest. The digits are not kept: only what is left in
    // un matters.
    for (int32_t j = AM - AN; j >= 0; --j) {
        // The digit is estimated from the top two words over the divisor's top word. With that
        // word's high bit set, the estimate is never too low and at most 2 too high.
        const uint64_t numerateur = (uint64_t(un[size_t(j + AN)]) << 32) | un[size_t(j + AN - 1)];
        uint64_t qhat = numerateur / vn[size_t(AN - 1)];
        uint64_t rhat = numerateur % vn[size_t(AN - 1)];
        // The divisor's second word corrects the estimate, leaving it exact or one too many. Once
        // rhat reaches 2^32 the test can no longer succeed, and shifting rhat would overflow.
        while (qhat >= Base ||
               qhat * vn[size_t(AN - 2)] > ((rhat << 32) | un[size_t(j + AN - 2)])) {
            --qhat;
            rhat += vn[size_t(AN - 1)];
            if (rhat >= Base) break;
        }
        // un[j .. j+AN] -= qhat · vn
        int64_t emprunt = 0;
        // report carries the high half of each product and emprunt the borrow of the subtraction,
        // both into the next word.
        uint64_t report = 0;
        for (int32_t i = 0; i < AN; ++i) {
            const uint64_t p = qhat * vn[size_t(i)] + report;
            report = p >> 32;
            const int64_t t = int64_t(un[size_t(i + j)]) - emprunt - int64_t(p & 0xFFFFFFFFu);
            un[size_t(i + j)] = uint32_t(t);
            emprunt = t < 0 ? 1 : 0;
        }
        const int64_t t = int64_t(un[size_t(j + AN)]) - emprunt - int64_t(report);
        un[size_t(j + AN)] = uint32_t(t);
        if (t < 0) {
            // qhat was one too many: add the divisor back.
            uint64_t retenue = 0;
            for (int32_t i = 0; i < AN; ++i) {
                const uint64_t somme = uint64_t(un[size_t(i + j)]) + vn[size_t(i)] + retenue;
                un[size_t(i + j)] = uint32_t(somme);
                retenue = somme >> 32;
            }
            // The carry out of this word is dropped on purpose: it cancels the borrow that made
            // the result negative.
            un[size_t(j + AN)] = uint32_t(un[size_t(j + AN)] + retenue);
        }
    }
    // The low AN words hold the remainder still shifted by s; shifting back down gives the true
    // one.
    for (int32_t i = 0; i < AN - 1; ++i)
        AReste[i] = s ? (un[size_t(i)] >> s) | uint32_t(uint64_t(un[size_t(i + 1)]) << (32 - s))
                      : un[size_t(i)];
    AReste[AN - 1] = un[size_t(AN - 1)] >> s;
}

// AResultat (AN words) := A · B mod M, M of AN significant words at most.
class TMultiplicateurModulaire {
public:
    // The modulus is held by address, not copied, so its words must outlive this object.
    TMultiplicateurModulaire(const uint32_t *AModule, int32_t ANombreMots)
        : FModule(AModule), FN(ANombreMots), FNM(Longueur(AModule, ANombreMots)),
          FProduit(size_t(2 * ANombreMots)), FReste(size_t(ANombreMots)) {}

    int32_t LongueurModule() const { return FNM; }

    void Reduire(const uint32_t *A, int32_t ALongueur, uint32_t *AResultat) {
        std::fill(FReste.begin(), FReste.end(), 0);
        // Fewer words than the modulus means a smaller number, already reduced; Reste also needs
        // at least as many words as the divisor.
        if (ALongueur < FNM) {
            std::copy(A, A + ALongueur, FReste.begin());
        } else {
            Reste(A, ALongueur, FModule, FNM, FReste.data());
        }
        // The result is assembled in FReste and copied last, so AResultat may be the same array as
        // A.
        std::copy(FReste.begin(), FReste.end(), AResultat);
    }

    void Multiplier(const uint32_t *A, const uint32_t *B, uint32_t *AResultat) {
        std::fill(FProduit.begin(), FProduit.end(), 0);
        for (int32_t i = 0; i < FN; ++i) {
            uint64_t report = 0;
            if (A[i] == 0) continue;
            for (int32_t k = 0; k < FN; ++k) {
                // This cannot overflow: (2^32 - 1)^2 + 2 · (2^32 - 1) is exactly 2^64 - 1.
                const uint64_t t = uint64_t(A[i]) * B[k] + FProduit[size_t(i + k)] + report;
                FProduit[size_t(i + k)] = uint32_t(t);
                report = t >> 32;
            }
            // Earlier rows stop one word lower, so this word is still 0 and is assigned, not added
            // to.
            FProduit[size_t(i + FN)] = uint32_t(report);
        }
        Reduire(FProduit.data(), Longueur(FProduit.data(), 2 * FN), AResultat);
    }

private:
    const uint32_t *FModule;
    int32_t FN;
    int32_t FNM;
    // Work arrays kept between calls, which spares an allocation per multiplication.
    TMots FProduit;
    TMots FReste;
};

} // namespace

void ArithmetiqueGrandsEntiers::InverserOctets(uint32_t *AMots, int32_t ANombreMots) {
    if (ANombreMots <= 0) return;
    // Reversing the words, then the bytes inside each, reverses the whole string; a second call
    // restores it.
    std::reverse(AMots, AMots + ANombreMots);
    for (int32_t i = 0; i < ANombreMots; ++i) AMots[i] = qbswap(AMots[i]);
}

void ArithmetiqueGrandsEntiers::PuissanceModulaire(const uint32_t *ABase, const uint32_t *AExposant,
                                                   const uint32_t *AModule, uint32_t *AResultat,
                                                   int32_t ANombreMots) {
    if (ANombreMots <= 0) return;
    const size_t n = size_t(ANombreMots);
    // Copies: the result may be one of the arguments.
    const TMots module(AModule, AModule + n), exposant(AExposant, AExposant + n);
    TMultiplicateurModulaire m(module.data(), ANombreMots);
    if (m.LongueurModule() == 0) LeverDivisionParZero();
    TMots puissance(n), resultat(n, 0);
    m.Reduire(ABase, Longueur(ABase, ANombreMots), puissance.data());
    resultat[0] = 1;
    // The initial 1 is reduced too, so that a modulus of 1 gives 0 even with an exponent of 0.
    m.Reduire(TMots(resultat).data(), 1, resultat.data());
    const int32_t mots = Longueur(exposant.data(), ANombreMots);
    const int32_t bits =
        mots == 0 ? 0 : (mots - 1) * 32 + int32_t(std::bit_width(exposant[size_t(mots - 1)]));
    // At bit b, puissance holds the base to the power 2^b. For 3^5 mod 7 it goes 3, 2, 4; bits 0
    // and 2 are set, so the result is 3 · 4 = 12, that is 5.
    for (int32_t b = 0; b < bits; ++b) {
        if ((exposant[size_t(b / 32)] >> (b % 32)) & 1u)
            m.Multiplier(resultat.data(), puissance.data(), resultat.data());
        // The squaring after the last bit would serve nothing and is skipped.
        if (b + 1 < bits) m.Multiplier(puissance.data(), puissance.data(), puissance.data());
    }
    std::copy(resultat.begin(), resultat.end(), AResultat);
}
