/*
 * Turns the question-type names of the XML format into genres through a table indexed by genre
 * ordinal, so its rows must keep the order of the enumeration.
 */
#include "school/cahierdetextes/GenreExerciceDeQuestionnaire.h"

using namespace Qt::StringLiterals;

const TypeGenreExerciceDeQuestionnaireArr NomsGenresExerciceDeQuestionnaire = {{
    {},
    {u"multichoice"},
    {u"multichoice"},
    {u"truefalse"},
    {u"numerical"},
    {u"shortanswer"},
    {u"spellanswer"},
    {u"matching"},
    {u"cloze"},
    {u"cloze"},
    {u"cloze"},
    {u"description", u"essay"},
}};

TypeGenreExerciceDeQuestionnaire GenreExerciceDeQuestionnaire(const QString &AType,
                                                              const QString &AModeCloze) {
    // Without the isEmpty test, an empty AType would match an unused slot of row 1 and give
    // GEQ_SingleChoice.
    for (int g = GEQ_SingleChoice; g <= GEQ_Essay; ++g)
        for (const QStringView nom : NomsGenresExerciceDeQuestionnaire[size_t(g)])
            if (!nom.isEmpty() && nom == AType) {
                // The three cloze rows share one name, so the scan stops at this one and the mode
                // picks the variant.
                if (g == GEQ_ClozeField) {
                    if (AModeCloze == u"fixed"_s) return GEQ_ClozeFixed;
                    if (AModeCloze == u"variable"_s) return GEQ_ClozeVariable;
                }
                return TypeGenreExerciceDeQuestionnaire(g);
            }
    return GEQ_Inconnu;
}
