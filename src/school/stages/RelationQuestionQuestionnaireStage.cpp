/*
 * Indexes and queries the rows that link questions to the questionnaires asking them. The
 * constructor creates three indexes and offers two of them to Referencements(), while the third
 * keeps each questionnaire's rows in rank order. The queries hand a key or one field value to an
 * index, get row numbers back, and go through Get when they need a column of the row.
 */
#include "school/stages/RelationQuestionQuestionnaireStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationQuestionQuestionnaireStage;

TXiRelationQuestionQuestionnaireStage_Base::TXiRelationQuestionQuestionnaireStage_Base(
    TXiQuestionnaireStage &AQuestionnaires, TXiQuestionStage &AQuestions)
    : TXiClientServeur(u"TXiRelationQuestionQuestionnaireStage"_s),
      FQuestionnaires(AQuestionnaires), FQuestions(AQuestions) {
    // A question can appear only once in a given questionnaire, which is why NumeroRelation has a
    // single number to return.
    FIndexQuestionnaireQuestion =
        CreerIndex(true, {u"NumeroQuestionnaireStage"_s, u"NumeroQuestionStage"_s});
    FIndexQuestionnaireOrdre = CreerIndex(false, {u"NumeroQuestionnaireStage"_s, u"Ordre"_s});
    FIndexQuestion = CreerIndex(false, {u"NumeroQuestionStage"_s});
    Referencements().ProposerIndex(*FIndexQuestionnaireQuestion);
    Referencements().ProposerIndex(*FIndexQuestion);
}

void TXiRelationQuestionQuestionnaireStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroQuestionnaireStage"_s}, &FQuestionnaires, false);
    DeclarerReferencement({u"NumeroQuestionStage"_s}, &FQuestions, false);
}

uint32_t TXiRelationQuestionQuestionnaireStage::NumeroRelation(uint32_t AQuestionnaire,
                                                               uint32_t AQuestion) const {
    // The braces zero Ident and Ordre, which are not columns of the index searched here.
    TypeRelation cle{};
    cle.NumeroQuestionnaireStage = AQuestionnaire;
    cle.NumeroQuestionStage = AQuestion;
    return FIndexQuestionnaireQuestion->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationQuestionQuestionnaireStage::RelationsDeQuestionnaire(uint32_t AQuestionnaire) const {
    // The final 1 matches on the questionnaire alone and leaves Ordre to sort the result. Rows 4,
    // 7 and 3 with ranks 2, 1 and 2 come out as 7, 3, 4.
    return NumerosDeChamp(*FIndexQuestionnaireOrdre, &TypeRelation::NumeroQuestionnaireStage,
                          AQuestionnaire, 1);
}

TCardinalDynArray
TXiRelationQuestionQuestionnaireStage::RelationsDeQuestion(uint32_t AQuestion) const {
    return NumerosDeChamp(*FIndexQuestion, &TypeRelation::NumeroQuestionStage, AQuestion);
}

TCardinalDynArray
TXiRelationQuestionQuestionnaireStage::QuestionnairesDeQuestion(uint32_t AQuestion) const {
    TCardinalDynArray r = RelationsDeQuestion(AQuestion);
    // Each relation number is replaced in its own slot by its questionnaire number, so length and
    // order are kept. The unique pair ensures that no questionnaire comes twice.
    for (uint32_t &n : r) n = Get(n)->NumeroQuestionnaireStage;
    return r;
}

uint32_t TXiRelationQuestionQuestionnaireStage::NumeroQuestionDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroQuestionStage);
}
