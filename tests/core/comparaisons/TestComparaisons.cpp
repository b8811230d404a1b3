/*
 * Checks the comparers in their two forms. Those of TBaseComparer take addresses and return the
 * order as -1, 0 or 1; the free functions take values, write the order into their last argument
 * and return true when the values differ. The cases sit where two plausible orders disagree:
 * unsigned against signed, NaN, byte order in memory, accents, case and punctuation.
 */
#include "core/comparaisons/Comparaisons.h"
#include "core/objets/Guid.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cmath>

TEST(Comparaisons, ParAdresses) {
    // Read as signed, 0x80000000 would be negative and come before 1; the expected -1 requires an
    // unsigned comparison.
    const uint32_t c1 = 1, c2 = 0x80000000u;
    const int32_t i1 = 1, i2 = -5;
    EXPECT_EQ(TBaseComparer::ComparerCardinal(&c1, &c2), -1);
    EXPECT_EQ(TBaseComparer::ComparerInteger(&i1, &i2), 1);
    // NaN against 1.0 is equal for dates but greater for ComparerDouble by address. By value, it
    // is ComparerDoubleExact that gives 1, while ComparerDouble reports no difference.
    const double nan = std::nan(""), un = 1.0;
    EXPECT_EQ(TBaseComparer::ComparerDate(&nan, &un), 0);
    EXPECT_EQ(TBaseComparer::ComparerDouble(&nan, &un), 1);
    // As numbers, 2 is below 0x100, which would give -1; the bytes in memory decide otherwise.
    const TGUID g1 = GuidDe("{00000002-0000-0000-0000-000000000000}");
    const TGUID g2 = GuidDe("{00000100-0000-0000-0000-000000000000}");
    EXPECT_EQ(TBaseComparer::ComparerTGUID(&g1, &g2), 1); // memory order: 02 against 00

    struct Cas {
        QByteArray a, b;
        int32_t r;
    };
    // Length comes first, so "z" precedes "aa"; at equal length the bytes compare unsigned, so
    // 0x80 follows 0x7f.
    const Cas cas[] = {{"", "", 0}, {"z", "aa", -1}, {"ab", "aa", 1}, {"\x80", "\x7f", 1}};
    for (const Cas &c : cas) EXPECT_EQ(TBaseComparer::ComparerBlob(&c.a, &c.b), c.r);
    // The arrays differ only in their ninth byte, which the eight-byte comparer must not look at.
    const uint8_t e1[9] = {1, 0, 0, 0, 0, 0, 0, 0, 9}, e2[9] = {1, 0, 0, 0, 0, 0, 0, 0, 3};
    EXPECT_EQ(TBaseComparer::ComparerEnsembleHuitOctets(e1, e2), 0);
    EXPECT_EQ(TBaseComparer::ComparerEnsembleNeufOctets(e1, e2), 1);
}

TEST(Comparaisons, ParValeurs) {
    int32_t r;
    EXPECT_TRUE(ComparerCardinal(0xFFFFFFFFu, 1, r));
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(ComparerEntierSigne(4, 4, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ComparerByte(1, 200, r));
    EXPECT_EQ(r, -1);
    EXPECT_FALSE(ComparerDouble(std::nan(""), 1.0, r));
    EXPECT_TRUE(ComparerDoubleExact(std::nan(""), 1.0, r));
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(ComparerDoubleExact(0.0, -0.0, r));
    EXPECT_TRUE(ComparerOctets("abc", "abd", 3, r));
    EXPECT_EQ(r, -1);
}

TEST(Comparaisons, TextesDansLaLocale) {
    struct Cas {
        bool (*comparer)(const QString &, const QString &, int32_t &);
        const char16_t *a;
        const char16_t *b;
        int32_t resultat;
    };
    const Cas cas[] = {
        {ComparerTexte, u"élève", u"ÉLÈVE", 0},
        {ComparerTexte, u"cote", u"côte", -1},
        {ComparerChaine, u"cote", u"Cote", -1},
        {ComparerTexteSansAccents, u"Élève", u"eleve", 0},
        {ComparerTexteTri, u"D'Artagnan", u"Dabadie", -1},
        {ComparerTexte, u"D'Artagnan", u"Dabadie", 1},
        {ComparerTexteTriVidesALaFin, u"", u"zèbre", 1},
        {ComparerTexteTriVidesALaFin, u"zèbre", u"", -1},
        {ComparerTexteTriVidesALaFin, u"", u"", 0},
        {ComparerTexteTriVidesALaFin, u"abc", u"ABD", -1},
    };
    for (const Cas &c : cas) {
        // Starts at a value no comparer gives, so a comparer that leaves the result unwritten on
        // equality is caught.
        int32_t r = 99;
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        EXPECT_EQ(c.comparer(a, b, r), c.resultat != 0)
            << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ(r, c.resultat) << a.toStdString() << " / " << b.toStdString();
    }
    const QString e = QStringLiteral("Émile"), s = QStringLiteral("emile"),
                  m = QStringLiteral("ÉMILE");
    EXPECT_EQ(TBaseComparer::ComparerTexte(&e, &m), 0);
    EXPECT_EQ(TBaseComparer::ComparerTexte(&e, &s), 1);
    EXPECT_EQ(ComparerChampTexteSansAccents(&e, &s), 0);
}
