/*
 * Declares the stored form of a questionnaire answer and the small description that drives its
 * conversion. The class inherits its whole conversion from the relation template, which takes the
 * links from References and the plain value from CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/ReponseQuestionnaireStage.h"

#include <cstdint>

// "REPONSEQUESTIONNAIRESTAGE": the answer of an internship to a question of a questionnaire,
// both required.
struct TypeNetReponseQuestionnaireStage {
    uint32_t Ident;
    uint32_t IdentStage;
    // Points at the link between a question and a questionnaire, not at the question itself, so
    // one question used in two questionnaires has separate answers.
    uint32_t IdentRelationQuestionQuestionnaireStage;
    TypeEtatSatisfaction EtatSatisfaction;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetReponseQuestionnaireStage, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentStage),
                             TAV_CHAMP(IdentRelationQuestionQuestionnaireStage),
                             TAV_CHAMP(EtatSatisfaction))

struct TDescriptionNetReponseQuestionnaireStage {
    static const TReferenceVuz<TypeReponseQuestionnaireStage, TypeNetReponseQuestionnaireStage>
        References[2];
    // Both record types name the field alike, so one template can serve reading and writing. The
    // links are left out because they need translating, not copying.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.EtatSatisfaction = ADe.EtatSatisfaction;
    }
};

class TNetReponseQuestionnaireStage
    : public TNetRelationVuz<TypeReponseQuestionnaireStage, TypeNetReponseQuestionnaireStage,
                             TDescriptionNetReponseQuestionnaireStage> {
    TAV_CLASSE(TNetReponseQuestionnaireStage, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017 whatever the product.
struct TInstanciateurReponseQuestionnaireStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
