/*
 * Declares the link rows between questionnaires and questions, the indexed table that holds them
 * and the queries on it. The base class keeps the two linked tables and the indexes, and the
 * derived class adds only lookups. These lookups return row numbers of this table, or numbers from
 * a linked table, all as plain uint32_t, so callers must keep track of which kind they hold.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/stages/QuestionStage.h"
#include "school/stages/QuestionnaireStage.h"

#include <cstdint>

// One question of one internship questionnaire, at its rank.
struct TypeRelationQuestionQuestionnaireStage {
    uint32_t Ident;
    uint32_t NumeroQuestionnaireStage; // required
    uint32_t NumeroQuestionStage;      // required
    int32_t Ordre;                     // lists follow increasing Ordre; two questions may share one
};
// Indexes and references name these fields by string, so renaming one also means changing the
// constructor and DeclarerReferencements.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationQuestionQuestionnaireStage, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroQuestionnaireStage), TAV_CHAMP(NumeroQuestionStage),
                             TAV_CHAMP(Ordre))

class TXiRelationQuestionQuestionnaireStage_Base
    : public TXiClientServeur<TypeRelationQuestionQuestionnaireStage> {
    TAV_CLASSE_XI(TXiRelationQuestionQuestionnaireStage_Base, TXiClientServeur_)
public:
    // Both tables are kept by reference and must outlive this one.
    TXiRelationQuestionQuestionnaireStage_Base(TXiQuestionnaireStage &AQuestionnaires,
                                               TXiQuestionStage &AQuestions);

    void DeclarerReferencements() override;

protected:
    TXiQuestionnaireStage &FQuestionnaires;
    TXiQuestionStage &FQuestions;
    TIndexComparaison<TypeRelationQuestionQuestionnaireStage>
        *FIndexQuestionnaireQuestion; // unique
    // Not unique, because two questions of a questionnaire may share a rank.
    TIndexComparaison<TypeRelationQuestionQuestionnaireStage> *FIndexQuestionnaireOrdre;
    // Finds rows from the question alone, which the other two indexes cannot do since they start
    // with the questionnaire.
    TIndexComparaison<TypeRelationQuestionQuestionnaireStage> *FIndexQuestion;
};

class TXiRelationQuestionQuestionnaireStage : public TXiRelationQuestionQuestionnaireStage_Base {
    TAV_CLASSE_XI(TXiRelationQuestionQuestionnaireStage, TXiRelationQuestionQuestionnaireStage_Base)
public:
    using TXiRelationQuestionQuestionnaireStage_Base::TXiRelationQuestionQuestionnaireStage_Base;

    // Returns 0 when the question is not in the questionnaire. Swapped arguments still compile, as
    // both are plain numbers.
    uint32_t NumeroRelation(uint32_t AQuestionnaire, uint32_t AQuestion) const;
    // By increasing Ordre, then article number.
    TCardinalDynArray RelationsDeQuestionnaire(uint32_t AQuestionnaire) const;
    // By article number; QuestionnairesDeQuestion in the same order.
    TCardinalDynArray RelationsDeQuestion(uint32_t AQuestion) const;
    // One entry per relation of the question, hence no repeats.
    TCardinalDynArray QuestionnairesDeQuestion(uint32_t AQuestion) const;
    // 0 for a number holding no row.
    uint32_t NumeroQuestionDeRelation(uint32_t ANumero) const;
};
