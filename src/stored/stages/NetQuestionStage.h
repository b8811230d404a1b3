#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/stages/QuestionStage.h"

#include <QString>

#include <cstdint>

// "QUESTIONSTAGE": the questions of the internship questionnaires, every field copied.
struct TypeNetQuestionStage {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationQuestionStage OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetQuestionStage, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation))

class TNetQuestionStage
    : public TNetCopieVuz<TypeQuestionStage, TypeNetQuestionStage, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetQuestionStage, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The nine standard questions, each found by its origin, made when missing.
class TGestionnaireArticlesInitiauxQuestionStage : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxQuestionStage, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 2017; the manager declared whether or not the table is stored.
struct TInstanciateurQuestionStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
