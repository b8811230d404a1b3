/*
 * Checks text comparison, sorting and case changes under the locale settings. Comparisons run from
 * a table, each in both directions, and then through std::sort, which needs a consistent order.
 * The comparison locale is program-wide state, so the test that switches it does so in an inner
 * scope and checks afterwards that the French settings are back.
 */
#include "core/socle/Locale.h"

#include "core/socle/ParametresLocaleTemporaires.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// One comparison of a with b and its exact result, -1, 0 or 1. As the table shows, option 1
// ignores case, 2 ignores accents, 3 both, and adding 0x1000 makes the apostrophe count as a
// character of its own: "D'Artagnan" then comes before "Dabadie" instead of after.
struct CasComparaison {
    const char16_t *a;
    const char16_t *b;
    uint32_t options;
    int32_t resultat;
};

// The French order, case and accents counting or not, word sort and string sort.
const CasComparaison cas[] = {
    {u"cote", u"coté", 0, -1},
    {u"coté", u"côte", 0, -1},
    {u"côte", u"côté", 0, -1},
    {u"cote", u"coté", 1, -1},
    {u"côte", u"côté", 1, -1},
    {u"cote", u"Cote", 0, -1},
    {u"cote", u"Cote", 1, 0},
    {u"D'Artagnan", u"Dabadie", 0x1001, -1},
    {u"D'Artagnan", u"Dabadie", 1, 1},
    {u"Émile", u"Emile", 3, 0},
    {u"Émile", u"emile", 3, 0},
    {u"Émile", u"Emile", 1, 1},
    {u"Émile", u"Emile", 2, 0},
    {u"Émile", u"émile", 2, 1},
    {u"œuvre", u"OEUVRE", 3, 0},
    {u"Zoé", u"zoe", 0x1003, 0},
    {u"abc", u"abc", 0, 0},
    {u"", u"a", 0, -1},
};

// Sorts its own copy, so the same list can be sorted again with other options.
QStringList Trier(QStringList ATextes, uint32_t AOptions) {
    std::sort(ATextes.begin(), ATextes.end(), [&](const QString &A, const QString &B) {
        return ComparerTexteLocale(A, B, AOptions) < 0;
    });
    return ATextes;
}

} // namespace

TEST(Locale, ComparaisonsFrancaises) {
    for (const auto &c : cas) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        EXPECT_EQ(ComparerTexteLocale(a, b, c.options), c.resultat)
            << a.toStdString() << " / " << b.toStdString() << " options " << c.options;
        // Swapping the texts must negate the result; a comparison that broke this would make
        // std::sort's behaviour undefined.
        EXPECT_EQ(ComparerTexteLocale(b, a, c.options), -c.resultat) << a.toStdString();
    }
    EXPECT_EQ(ComparerTexteSansCasseNiAccents(QStringLiteral("ÉLÈVE"), QStringLiteral("eleve")), 0);
}

// The word sort keeps a hyphenated word beside its plain form, and still tells them apart
// (an index keyed on such texts must not find duplicates); the string sort puts the
// hyphen before the letters.
TEST(Locale, TriDesMotsEtTriDesChaines) {
    const QStringList mots = {QStringLiteral("cop"), QStringLiteral("co-op"),
                              QStringLiteral("coop"), QStringLiteral("col")};
    EXPECT_EQ(Trier(mots, 1), (QStringList{QStringLiteral("col"), QStringLiteral("co-op"),
                                           QStringLiteral("coop"), QStringLiteral("cop")}));
    EXPECT_EQ(Trier(mots, 0x1001), (QStringList{QStringLiteral("co-op"), QStringLiteral("col"),
                                                QStringLiteral("coop"), QStringLiteral("cop")}));
    EXPECT_NE(ComparerTexteLocale(QStringLiteral("Jean-Marc"), QStringLiteral("JeanMarc"), 1), 0);
}

// The comparison follows the program's setting, and a change of it rebuilds the collators.
TEST(Locale, LaLocaleDeComparaisonSeChange) {
    // The letter ä sorts with a in French, hence before z, but is a separate letter after z in
    // Swedish.
    EXPECT_EQ(ComparerTexteLocale(QStringLiteral("ä"), QStringLiteral("z"), 1), -1);
    {
        TParametresLocale suedois = ParametresLocale();
        suedois.LocaleComparaison = QStringLiteral("sv_SE");
        TParametresLocaleTemporaires temporaires(suedois);
        EXPECT_EQ(ComparerTexteLocale(QStringLiteral("ä"), QStringLiteral("z"), 1), 1);
    }
    // The temporary settings ended with the block, so this comparison must follow the French order
    // again.
    EXPECT_EQ(ComparerTexteLocale(QStringLiteral("ä"), QStringLiteral("z"), 1), -1);
    EXPECT_EQ(ParametresLocale(), TParametresLocale::Francais());
}

TEST(Locale, CassesSimplesQuiGardentLaLongueur) {
    struct CasCasse {
        const char16_t *texte;
        const char16_t *majuscules;
        const char16_t *minuscules;
    };
    // Characters whose full mapping is longer stay as they are: ß is not turned into SS. A
    // surrogate pair is mapped as one character, and a lone surrogate passes through unchanged.
    const CasCasse casses[] = {
        {u"élève", u"ÉLÈVE", u"élève"},
        {u"Straße", u"STRAßE", u"straße"},
        {u"ÿ", u"Ÿ", u"ÿ"},
        {u"İı", u"İI", u"iı"},
        {u"\U00010428x", u"\U00010400X", u"\U00010428x"},
        {u"a\xD800", u"A\xD800", u"a\xD800"},
    };
    for (const auto &c : casses) {
        const QString t = QString::fromUtf16(c.texte);
        EXPECT_EQ(Majuscules(t), QString::fromUtf16(c.majuscules)) << t.toStdString();
        EXPECT_EQ(Minuscules(t), QString::fromUtf16(c.minuscules)) << t.toStdString();
    }
    EXPECT_EQ(MajusculeCaractere(u'é'), QChar(u'É'));
    EXPECT_EQ(MajusculeCaractere(u'ß'), QChar(u'ß'));
}
