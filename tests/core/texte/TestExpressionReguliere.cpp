/*
 * Checks searching, extraction and replacement with regular expressions, including accented
 * letters and the two options for case and line breaks. The pattern and options go to the
 * constructor, and the object is then applied to a text. A malformed pattern raises
 * EExpressionReguliere.
 */
#include "core/texte/ExpressionReguliere.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExpressionReguliere, Correspond) {
    struct Cas {
        QString motif;
        uint32_t options;
        QString texte;
        bool attendu;
    };
    // The search is not anchored: "st" is found inside "test". The dot refuses a line break unless
    // erLigneUnique is given.
    const Cas cas[] = {
        {u"denis[sx]{0,1}"_s, 0, u"st denis"_s, true},
        {u"st"_s, 0, u"test"_s, true},
        {u"DENIS"_s, 0, u"denis"_s, false},
        {u"DENIS"_s, TExpressionReguliere::erSansCasse, u"denis"_s, true},
        {u"a.b"_s, 0, u"a\nb"_s, false},
        {u"a.b"_s, TExpressionReguliere::erLigneUnique, u"a\nb"_s, true},
        {u"[éè]"_s, 0, u"crème"_s, true},
        {u"x"_s, 0, QString(), false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TExpressionReguliere(c.motif, c.options).Correspond(c.texte), c.attendu)
            << c.motif.toStdString() << " / " << c.texte.toStdString();
}

TEST(ExpressionReguliere, CorrespondancesEtRemplacements) {
    EXPECT_EQ(TExpressionReguliere(u"[0-9]+"_s).Correspondances(u"a12 b3 c"_s),
              (QStringList{u"12"_s, u"3"_s}));
    // Multi-byte characters around the matches come back whole.
    EXPECT_EQ(TExpressionReguliere(u"[éèêë]"_s).Remplacer(u"élève fêté"_s, u"e"_s),
              u"eleve fete"_s);
    // A replacement is literal, and an empty match does not loop.
    EXPECT_EQ(TExpressionReguliere(u"o"_s).Remplacer(u"foo"_s, u"$0\\1"_s), u"f$0\\1$0\\1"_s);
    // "x*" matches the empty text before a, between a and b, and after b, so three dashes appear
    // and both letters survive.
    EXPECT_EQ(TExpressionReguliere(u"x*"_s).Remplacer(u"ab"_s, u"-"_s), u"-a-b-"_s);
    EXPECT_EQ(TExpressionReguliere(u"z"_s).Remplacer(u"ab"_s, u"-"_s), u"ab"_s);
}

TEST(ExpressionReguliere, MotifIncorrect) {
    try {
        // The parenthesis is never closed, and the constructor must already throw, before any text
        // is searched. FAIL is reached only if it does not.
        TExpressionReguliere e(u"ab(c"_s);
        FAIL();
    } catch (const EExpressionReguliere &e) {
        EXPECT_TRUE(e.Message().contains(u"ab(c"_s)) << e.what();
    }
}
