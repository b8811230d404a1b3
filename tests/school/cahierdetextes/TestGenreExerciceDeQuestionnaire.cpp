/*
 * Checks, row by row, how a question's type and mode texts map to an exercise kind.
 */
#include "school/cahierdetextes/GenreExerciceDeQuestionnaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The mode matters for cloze and not for essay, where "fixed" changes nothing. Case counts:
// "Fixed" falls back to GEQ_ClozeField and "Matching" is unknown.
TEST(GenreExerciceDeQuestionnaire, DuTypeDeQuestion) {
    const struct {
        QString type, mode;
        TypeGenreExerciceDeQuestionnaire attendu;
    } cas[] = {
        {u"multichoice"_s, {}, GEQ_SingleChoice},
        {u"truefalse"_s, {}, GEQ_TrueFalse},
        {u"numerical"_s, {}, GEQ_NumericalAnswer},
        {u"shortanswer"_s, {}, GEQ_ShortAnswer},
        {u"spellanswer"_s, {}, GEQ_SpellAnswer},
        {u"matching"_s, {}, GEQ_Matching},
        {u"cloze"_s, {}, GEQ_ClozeField},
        {u"cloze"_s, u"fixed"_s, GEQ_ClozeFixed},
        {u"cloze"_s, u"variable"_s, GEQ_ClozeVariable},
        {u"cloze"_s, u"Fixed"_s, GEQ_ClozeField},
        {u"description"_s, {}, GEQ_Essay},
        {u"essay"_s, u"fixed"_s, GEQ_Essay},
        {u"Matching"_s, {}, GEQ_Inconnu},
        {QString(), {}, GEQ_Inconnu},
    };
    // The texts are added to the message because a failure would otherwise not tell which row it
    // comes from.
    for (const auto &c : cas)
        EXPECT_EQ(GenreExerciceDeQuestionnaire(c.type, c.mode), c.attendu)
            << qPrintable(c.type) << " " << qPrintable(c.mode);
}
