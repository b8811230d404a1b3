/*
 * Checks the codes and labels of forecast schooling values, including values outside the
 * enumerations.
 */
#include "school/eleves/ScolaritePrevisionnelle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ScolaritePrevisionnelle, CodesEtLibelles) {
    EXPECT_EQ(CodeEvalCritere(ecNul, QString()), QString());
    EXPECT_EQ(CodeEvalCritere(ecNul, u"-"_s), u"-"_s);
    EXPECT_EQ(CodeEvalCritere(ecB, u"-"_s), u"B"_s);
    // The replacement text serves ecNul only: an unknown value gives an empty code despite the
    // "-".
    EXPECT_EQ(CodeEvalCritere(TypeEvalCritere(4), u"-"_s), QString());
    EXPECT_EQ(LibelleInfoPrevisionnelle(ipAbsenteisme), u"Absentéisme"_s);
    EXPECT_EQ(LibelleInfoPrevisionnelle(TypeInfoPrevisionnelle(3)), QString());
}
