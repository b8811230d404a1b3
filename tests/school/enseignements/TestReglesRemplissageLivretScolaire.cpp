/*
 * Checks that a rule code must match exactly, case and spaces included: r03, R07, R03 followed by
 * a space and an empty code all give trrlsR00, the same result as R00 itself.
 */
#include "school/enseignements/ReglesRemplissageLivretScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ReglesRemplissageLivretScolaire, RegleRemplissageDeCode) {
    const struct {
        QString code;
        TypeRegleRemplissageLivretSolaire attendu;
    } cas[] = {
        {u"R03"_s, trrlsR03}, {u"R04"_s, trrlsR04},  {u"R05"_s, trrlsR05},
        {u"R06"_s, trrlsR06}, {u"r03"_s, trrlsR00},  {u"R00"_s, trrlsR00},
        {u"R07"_s, trrlsR00}, {u"R03 "_s, trrlsR00}, {QString(), trrlsR00},
    };
    for (const auto &c : cas)
        EXPECT_EQ(RegleRemplissageDeCode(c.code), c.attendu) << qPrintable(c.code);
}
