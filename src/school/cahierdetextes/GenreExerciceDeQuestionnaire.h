#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// The kind of a questionnaire question, as the scoring tells them apart.
enum TypeGenreExerciceDeQuestionnaire : uint8_t {
    GEQ_Inconnu,
    GEQ_SingleChoice,
    GEQ_MultiChoice,
    GEQ_TrueFalse,
    GEQ_NumericalAnswer,
    GEQ_ShortAnswer,
    GEQ_SpellAnswer,
    GEQ_Matching,
    GEQ_ClozeField,
    GEQ_ClozeFixed,
    GEQ_ClozeVariable,
    GEQ_Essay
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreExerciceDeQuestionnaire, u"GEQ_Inconnu", u"GEQ_SingleChoice",
                          u"GEQ_MultiChoice", u"GEQ_TrueFalse", u"GEQ_NumericalAnswer",
                          u"GEQ_ShortAnswer", u"GEQ_SpellAnswer", u"GEQ_Matching",
                          u"GEQ_ClozeField", u"GEQ_ClozeFixed", u"GEQ_ClozeVariable", u"GEQ_Essay")

// The question-type names of the XML format each genre stands for, up to four, empty ones
// unused.
using TypeGenreExerciceDeQuestionnaireArr = std::array<std::array<QStringView, 4>, 12>;
extern const TypeGenreExerciceDeQuestionnaireArr NomsGenresExerciceDeQuestionnaire;

// The first genre 1 to 11 one of whose names is AType exactly, GEQ_Inconnu when none; a
// cloze field becomes fixed or variable under the cloze modes "fixed" and "variable". So
// "multichoice" gives GEQ_SingleChoice.
TypeGenreExerciceDeQuestionnaire GenreExerciceDeQuestionnaire(const QString &AType,
                                                              const QString &AModeCloze);
