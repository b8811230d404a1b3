/*
 * Checks that a string set keeps its items sorted and distinct, so order of insertion is lost, and
 * that a copy is unaffected by later changes to its source.
 */
#include "core/conteneurs/EnsembleString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EnsembleString, CasDUsage) {
    TypeEnsembleString e;
    EXPECT_TRUE(e.Add(u"b"_s));
    EXPECT_TRUE(e.Add(u"a"_s));
    EXPECT_TRUE(e.Add(u"c"_s));
    EXPECT_FALSE(e.Add(u"a"_s));
    EXPECT_TRUE(e.IsEqual(QList<QString>{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_FALSE(e.IsEqual(QList<QString>{u"c"_s, u"b"_s, u"a"_s}));
    // From index 1, a second argument of 0 takes everything up to the end.
    EXPECT_EQ(e.GetItems(1, 0), (QList<QString>{u"b"_s, u"c"_s}));

    const TypeEnsembleString copie = e;
    TypeEnsembleString autre = e;
    autre.Add(u"d"_s);
    EXPECT_EQ(e.Count(), 3);
    EXPECT_EQ(copie.Count(), 3);

    // Index -1 designates the last item.
    EXPECT_EQ(e.Delete(-1), u"c"_s);
    EXPECT_EQ(copie.Count(), 3);
    const TypeEnsembleString u =
        TypeEnsembleString({u"a"_s, u"c"_s}) + TypeEnsembleString({u"b"_s, u"c"_s});
    EXPECT_TRUE(u.IsEqual(QList<QString>{u"a"_s, u"b"_s, u"c"_s}));
}
