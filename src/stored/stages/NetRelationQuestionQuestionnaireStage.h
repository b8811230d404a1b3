#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/RelationQuestionQuestionnaireStage.h"

#include <cstdint>

// "RELATIONQUESTIONQUESTIONNAIRESTAGE": a question of an internship questionnaire, at its rank.
struct TypeNetRelationQuestionQuestionnaireStage {
    uint32_t Ident;
    uint32_t IdentQuestionnaireStage;
    uint32_t IdentQuestionStage;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationQuestionQuestionnaireStage, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentQuestionnaireStage), TAV_CHAMP(IdentQuestionStage),
                             TAV_CHAMP(Ordre))

struct TDescriptionNetRelationQuestionQuestionnaireStage {
    static const TReferenceVuz<TypeRelationQuestionQuestionnaireStage,
                               TypeNetRelationQuestionQuestionnaireStage>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Ordre = ADe.Ordre;
    }
};

class TNetRelationQuestionQuestionnaireStage
    : public TNetRelationVuz<TypeRelationQuestionQuestionnaireStage,
                             TypeNetRelationQuestionQuestionnaireStage,
                             TDescriptionNetRelationQuestionQuestionnaireStage> {
    TAV_CLASSE(TNetRelationQuestionQuestionnaireStage, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The nine standard questions of the standard questionnaire, ranked 1 to 9 by their origin: a
// question already in it keeps its rank, and a missing one keeps its rank free. A questionnaire
// or question the base lacks is skipped (nothing the table could accept).
class TGestionnaireArticlesInitiauxRelationQuestionQuestionnaireStage
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRelationQuestionQuestionnaireStage,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 2017; the manager is declared in every base.
struct TInstanciateurRelationQuestionQuestionnaireStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
