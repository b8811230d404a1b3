#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/stages/OrigineCreationQuestionnaireStage.h"

#include <QString>
#include <cstdint>

// A question of the internship questionnaires: the user's or one of the nine predefined
// ones. The predefined ones may be edited and deleted like the others.
struct TypeQuestionStage {
    uint32_t Ident;
    QString Libelle; // unique, case included
    TypeOrigineCreationQuestionStage OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeQuestionStage, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation))

class TXiQuestionStage_Base : public TXiClientServeur<TypeQuestionStage> {
    TAV_CLASSE_XI(TXiQuestionStage_Base, TXiClientServeur_)
public:
    TXiQuestionStage_Base();

protected:
    TIndexComparaison<TypeQuestionStage> *FIndexLibelle; // unique
    TIndexComparaison<TypeQuestionStage> *FIndexOrigine; // predefined origins once each
};

class TXiQuestionStage : public TXiQuestionStage_Base {
    TAV_CLASSE_XI(TXiQuestionStage, TXiQuestionStage_Base)
public:
    using TXiQuestionStage_Base::TXiQuestionStage_Base;

    // The question with exactly that text, case included; 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // 0 for the user's origin, whatever questions the user wrote, and when none.
    uint32_t NumeroDOrigine(TypeOrigineCreationQuestionStage AOrigine) const;
    // Empty for a number holding no question.
    QString LibelleDeQuestion(uint32_t ANumero) const;
};
