#include "school/tables/Codage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

bool ToutDans(const QString &ATexte, const QString &AAlphabet) {
    for (const QChar c : ATexte)
        if (!AAlphabet.contains(c)) return false;
    return true;
}

bool SansDoublon(const QString &ATexte) {
    for (qsizetype i = 0; i < ATexte.size(); ++i)
        if (ATexte.indexOf(ATexte.at(i), i + 1) >= 0) return false;
    return true;
}

bool AUnDe(const QString &ATexte, TypePwdChar ACategorie) {
    for (const QChar c : ATexte)
        if (TCustomCodage::AlphabetGeneration(ACategorie).contains(c)) return true;
    return false;
}

} // namespace

TEST(Codage, LesAlphabetsDeGenerationEvitentLesCaracteresAmbigus) {
    QString tous;
    for (const TypePwdChar c : {tcNum, tcLet, tcMin, tcMaj, tcSpe})
        tous += TCustomCodage::AlphabetGeneration(c);
    for (const QChar c : u"01ilo ILO"_s) EXPECT_FALSE(tous.contains(c)) << QString(c).toStdString();
    EXPECT_EQ(TCustomCodage::AlphabetGeneration(tcNum), u"23456789"_s);
    EXPECT_EQ(TCustomCodage::AlphabetGeneration(tcSpe), u"&$*%!?#@+="_s);
    EXPECT_EQ(TCustomCodage::AlphabetVerification(tcNum), u"0123456789"_s);
    EXPECT_TRUE(TCustomCodage::AlphabetVerification(tcSpe).isEmpty());
}

TEST(Codage, LeTirageUniformeResteDansSesBornesEtCouvreChaqueValeur) {
    EXPECT_EQ(TCustomCodage::TirageUniforme(0), 0);
    EXPECT_EQ(TCustomCodage::TirageUniforme(1), 0);
    std::map<int32_t, int32_t> vus;
    for (int i = 0; i < 7000; ++i) {
        const int32_t v = TCustomCodage::TirageUniforme(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        ++vus[v];
    }
    ASSERT_EQ(vus.size(), 7u);
    // 1,000 expected each: far outside this only with a broken draw.
    for (const auto &[valeur, nombre] : vus) {
        EXPECT_GT(nombre, 800) << valeur;
        EXPECT_LT(nombre, 1200) << valeur;
    }
}

TEST(Codage, SansCategorieObligatoireLeTexteVientDeLaReserve) {
    EXPECT_TRUE(TCustomCodage::GetRandomString(0, true, {tcNum, tcMin}, {}).isEmpty());
    const QString alphabet =
        TCustomCodage::AlphabetGeneration(tcNum) + TCustomCodage::AlphabetGeneration(tcMin);
    for (int i = 0; i < 50; ++i) {
        const QString r = TCustomCodage::GetRandomString(16, true, {tcNum, tcMin}, {});
        ASSERT_EQ(r.size(), 16);
        EXPECT_TRUE(ToutDans(r, alphabet)) << r.toStdString();
        EXPECT_TRUE(SansDoublon(r)) << r.toStdString();
    }
    // With repetition the pool is never used up.
    const QString chiffres = TCustomCodage::GetRandomString(40, false, {tcNum}, {});
    EXPECT_EQ(chiffres.size(), 40);
    EXPECT_TRUE(ToutDans(chiffres, u"23456789"_s));
}

TEST(Codage, SansRepetitionUneReserveEpuiseeDonneUnTexteCourt) {
    // Eight generating digits: asking more must not read past the pool.
    const QString r = TCustomCodage::GetRandomString(12, true, {tcNum}, {});
    EXPECT_EQ(r.size(), 8);
    EXPECT_TRUE(SansDoublon(r));
    EXPECT_TRUE(TCustomCodage::GetRandomString(5, true, {}, {}).isEmpty());
}

TEST(Codage, DeuxCaracteresChiffreEtLettreObligatoiresDonnentUnChiffrePuisUneLettre) {
    for (int i = 0; i < 50; ++i) {
        const QString r = TCustomCodage::GetRandomString(2, true, {}, {tcNum, tcLet});
        ASSERT_EQ(r.size(), 2);
        EXPECT_TRUE(TCustomCodage::AlphabetGeneration(tcNum).contains(r[0])) << r.toStdString();
        EXPECT_TRUE(TCustomCodage::AlphabetGeneration(tcLet).contains(r[1])) << r.toStdString();
    }
}

TEST(Codage, LesCategoriesObligatoiresSontToutesPresentes) {
    const TypesPwdChar obligatoires{tcNum, tcMin, tcMaj, tcSpe};
    for (int i = 0; i < 100; ++i) {
        const QString r = TCustomCodage::GetRandomString(8, true, {tcNum, tcMin}, obligatoires);
        ASSERT_EQ(r.size(), 8);
        EXPECT_TRUE(SansDoublon(r)) << r.toStdString();
        for (const TypePwdChar c : {tcNum, tcMin, tcMaj, tcSpe})
            EXPECT_TRUE(AUnDe(r, c)) << r.toStdString() << " " << int(c);
    }
}

TEST(Codage, LeTexteSArreteQuandLesObligatoiresSontEpuises) {
    // Sixteen asked of the eight generating digits, without repetition: eight.
    const QString r = TCustomCodage::GetRandomString(16, true, {tcNum}, {tcNum});
    EXPECT_EQ(r.size(), 8);
    EXPECT_TRUE(SansDoublon(r));
    EXPECT_TRUE(ToutDans(r, u"23456789"_s));
    // A count of 3 letters stops the text at the third.
    TypeOccurences occurences = OccurencesSansLimite;
    occurences[tcLet] = 3;
    const QString lettres = TCustomCodage::GetRandomString(10, false, {}, {tcLet}, occurences);
    EXPECT_EQ(lettres.size(), 3);
}

TEST(Codage, LeTirageNeVientPasDuGenerateurDuProcessus) {
    std::srand(1);
    const QString premier = TCustomCodage::GetRandomString(16, true, {tcNum, tcMaj}, {});
    std::srand(1);
    const QString second = TCustomCodage::GetRandomString(16, true, {tcNum, tcMaj}, {});
    EXPECT_NE(premier, second);
}

namespace {
// The same word every time.
class TSourceConstante : public ISourceAleatoire {
public:
    explicit TSourceConstante(uint32_t AMot) : FMot(AMot) {}
    uint32_t Mot32() override { return FMot; }

private:
    uint32_t FMot;
};
} // namespace

TEST(Codage, UneSourceImposeeNeSertQueSonFilEtSaPortee) {
    TSourceConstante trois(3), cinq(5);
    {
        TSourceAleatoireImposee a(trois);
        EXPECT_EQ(TCustomCodage::TirageUniforme(10), 3);
        {
            TSourceAleatoireImposee b(cinq);
            EXPECT_EQ(TCustomCodage::TirageUniforme(10), 5);
        }
        EXPECT_EQ(TCustomCodage::TirageUniforme(10), 3);
        // A word at or above the last multiple of the range is drawn again, never folded.
        std::array<uint32_t, 2> mots{0xFFFFFFFFu, 7};
        class TSuite : public ISourceAleatoire {
        public:
            explicit TSuite(std::array<uint32_t, 2> &AMots) : FMots(AMots) {}
            uint32_t Mot32() override { return FMots[FTire++ % 2]; }
            std::array<uint32_t, 2> &FMots;
            size_t FTire = 0;
        } suite(mots);
        TSourceAleatoireImposee c(suite);
        EXPECT_EQ(TCustomCodage::TirageUniforme(10), 7);
        // Another thread keeps the system's source.
        std::thread([] {
            std::map<int32_t, int32_t> vus;
            for (int i = 0; i < 200; ++i) ++vus[TCustomCodage::TirageUniforme(10)];
            EXPECT_GT(vus.size(), 1u);
        }).join();
    }
    std::map<int32_t, int32_t> vus;
    for (int i = 0; i < 200; ++i) ++vus[TCustomCodage::TirageUniforme(10)];
    EXPECT_GT(vus.size(), 1u);
}

TEST(Codage, VerifierStringCompteChaqueCaractereDansSesAlphabets) {
    TypesPwdChar manquants;
    bool tropCourt, repetitions, chaines;
    // A letter counts in tcLet and in its case; a limit of one lower-case letter is exceeded.
    TypeOccurences limites = OccurencesSansLimite;
    limites[tcMin] = 1;
    EXPECT_FALSE(TCustomCodage::VerifierString(u"ab1"_s, 0, false, {tcLet}, {}, limites, manquants,
                                               tropCourt, repetitions, chaines));
    EXPECT_EQ(manquants, TypesPwdChar({tcMin}));
    // An accented letter and a blank are special; nothing is a digit.
    EXPECT_FALSE(TCustomCodage::VerifierString(u"é x"_s, 0, false, {tcSpe, tcNum}, {},
                                               OccurencesSansLimite, manquants, tropCourt,
                                               repetitions, chaines));
    EXPECT_EQ(manquants, TypesPwdChar({tcNum}));
    // Repetition: any character seen again further on.
    EXPECT_FALSE(TCustomCodage::VerifierString(u"abca"_s, 0, true, {}, {}, OccurencesSansLimite,
                                               manquants, tropCourt, repetitions, chaines));
    EXPECT_TRUE(repetitions);
    EXPECT_FALSE(tropCourt);
    EXPECT_TRUE(manquants.EstVide());
    EXPECT_TRUE(TCustomCodage::VerifierString(u"abcA"_s, 4, true, {}, {}, OccurencesSansLimite,
                                              manquants, tropCourt, repetitions, chaines));
}
