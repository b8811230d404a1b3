/*
 * Checks how department codes are normalised, kept unique and searched, and when two departments
 * count as the same. The static helpers run over tables of cases; the lookups and the equivalence
 * by number run on a fresh table filled by each test.
 */
#include "school/lieux/Departement.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Blanks are trimmed, digits padded to three and letters raised: " 7 " gives "007", but "2b" gives
// "2B" without padding.
TEST(Departement, NormaliserCode) {
    const struct {
        QString Code, Attendu;
    } cas[] = {
        {u" 7 "_s, u"007"_s},   {u"75"_s, u"075"_s},  {u"2b"_s, u"2B"_s},
        {QString(), QString()}, {u"974"_s, u"974"_s}, {u"1234"_s, u"1234"_s},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TXiDepartement::NormaliserCodeDepartement(c.Code), c.Attendu)
            << c.Code.toStdString();
}

TEST(Departement, CodesUniquesEtRecherches) {
    TXiDepartement t;
    const uint32_t ain = t.Creer(TypeDepartement{0, u"001"_s, u"Ain"_s});
    EXPECT_THROW(t.Creer(TypeDepartement{0, u"001"_s, u"Autre"_s}), EExceptionCreationImpossible);
    EXPECT_EQ(t.NumeroDeCode(u"001"_s), ain);
    // The plain search takes the code as stored, so "1" misses "001"; the normalising one turns "
    // 1" into "001" first.
    EXPECT_EQ(t.NumeroDeCode(u"1"_s), 0u);
    EXPECT_EQ(t.NumeroDeCodeNormalise(u" 1"_s), ain);
    EXPECT_EQ(t.GetCode(ain), u"001"_s);
    EXPECT_EQ(t.GetCode(ain + 1), QString());
}

TEST(Departement, Similitude) {
    const struct {
        TypeDepartement A, B;
        bool Similaires;
    } cas[] = {
        {{0, u"01"_s, u"Ain"_s}, {0, u"1"_s, u"AIN"_s}, true},
        {{0, u"01"_s, u"Ain"_s}, {0, u"02"_s, u"Aisne"_s}, false},
        {{0, u"01"_s, u"Ain"_s}, {0, u"02"_s, u"Ain"_s}, false},
        {{0, QString(), u"Ain"_s}, {0, u"02"_s, u"Ain"_s}, true},
    };
    // An empty code rules nothing out, whereas "01" against "02" separates two equal labels.
    for (const auto &c : cas)
        EXPECT_EQ(TXiDepartement::DepartementsSimilaires(c.A, c.B), c.Similaires)
            << c.A.Code.toStdString() << " / " << c.B.Code.toStdString();

    TXiDepartement t;
    const uint32_t a = t.Creer(TypeDepartement{0, u"01"_s, u"Ain"_s});
    const uint32_t b = t.Creer(TypeDepartement{0, u"1"_s, u"AIN"_s});
    const uint32_t c = t.Creer(TypeDepartement{0, u"02"_s, u"Aisne"_s});
    EXPECT_TRUE(t.DepartementsEquivalents(a, b));
    EXPECT_FALSE(t.DepartementsEquivalents(a, c));
    EXPECT_TRUE(t.DepartementsEquivalents(7, 7));
    EXPECT_FALSE(t.DepartementsEquivalents(a, 7));
}
