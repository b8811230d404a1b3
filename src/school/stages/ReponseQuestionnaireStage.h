/*
 * Declares the answers of internships to questionnaire questions, with their table and its
 * queries. Each row joins an internship to a relation between question and questionnaire, and
 * records a satisfaction state. The table depends on the relation table both as a reference target
 * and for its searches, so that table has to be built first.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/stages/EtatSatisfaction.h"
#include "school/stages/RelationQuestionQuestionnaireStage.h"
#include "school/stages/Stage.h"

#include <cstdint>

// The answer of one internship to one question of one questionnaire.
struct TypeReponseQuestionnaireStage {
    uint32_t Ident;
    uint32_t NumeroStage;                              // required
    // Number of a row in the relation table, not of a question. NumeroQuestionDeRelation there
    // gives the question.
    uint32_t NumeroRelationQuestionQuestionnaireStage; // required
    TypeEtatSatisfaction EtatSatisfaction;
};
// The indexes and references repeat these names as strings, so a renaming must reach the .cpp as
// well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeReponseQuestionnaireStage, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroStage),
                             TAV_CHAMP(NumeroRelationQuestionQuestionnaireStage),
                             TAV_CHAMP(EtatSatisfaction))

class TXiReponseQuestionnaireStage_Base : public TXiClientServeur<TypeReponseQuestionnaireStage> {
    TAV_CLASSE_XI(TXiReponseQuestionnaireStage_Base, TXiClientServeur_)
public:
    // Both tables are kept by reference and must outlive this one.
    TXiReponseQuestionnaireStage_Base(TXiRelationQuestionQuestionnaireStage &ARelations,
                                      TXiStage &AStages);

    void DeclarerReferencements() override;

protected:
    // Also queried by ReponsesDeQuestionnaire and ReponsesDeQuestion to find the relations to
    // gather.
    TXiRelationQuestionQuestionnaireStage &FRelations;
    TXiStage &FStages;
    TIndexComparaison<TypeReponseQuestionnaireStage> *FIndexStageRelation; // unique
    TIndexComparaison<TypeReponseQuestionnaireStage> *FIndexRelation;
};

class TXiReponseQuestionnaireStage : public TXiReponseQuestionnaireStage_Base {
    TAV_CLASSE_XI(TXiReponseQuestionnaireStage, TXiReponseQuestionnaireStage_Base)
public:
    using TXiReponseQuestionnaireStage_Base::TXiReponseQuestionnaireStage_Base;

    // Returns 0 when the internship has not answered. ARelation comes from NumeroRelation when
    // only the questionnaire and question are known.
    uint32_t NumeroReponse(uint32_t AStage, uint32_t ARelation) const;
    // The answers of all internships to one question within one questionnaire.
    TCardinalDynArray ReponsesDeRelation(uint32_t ARelation) const;
    // Covers every questionnaire the internship has answered, by relation number.
    TCardinalDynArray ReponsesDeStage(uint32_t AStage) const;
    // Ascending, without repeats.
    TCardinalDynArray ReponsesDeQuestionnaire(uint32_t AQuestionnaire) const;
    // Relation by relation, in the order of RelationsDeQuestion.
    TCardinalDynArray ReponsesDeQuestion(uint32_t AQuestion) const;
};
