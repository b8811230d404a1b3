#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/stages/QuestionnaireStage.h"

#include <QString>

#include <cstdint>

// "QUESTIONNAIRESTAGE": the internship evaluation questionnaires, every field copied.
struct TypeNetQuestionnaireStage {
    uint32_t Ident;
    QString Nom;
    TypeOrigineCreationQuestionnaireStage OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetQuestionnaireStage, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(OrigineCreation))

struct TCopieQuestionnaireStage {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Nom = ADe.Nom;
        AVers.OrigineCreation = ADe.OrigineCreation;
    }
};

class TNetQuestionnaireStage
    : public TNetCopieVuz<TypeQuestionnaireStage, TypeNetQuestionnaireStage,
                          TCopieQuestionnaireStage> {
    TAV_CLASSE(TNetQuestionnaireStage, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The standard questionnaire, found by its origin, made when missing.
class TGestionnaireArticlesInitiauxQuestionnaireStage : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxQuestionnaireStage, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 2017; the manager declared whether or not the table is stored.
struct TInstanciateurQuestionnaireStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
