/*
 * Declares the questionnaire record and its table, split into a base that owns the indexes and a
 * derived class that adds the rules and lookups. The origin stored in each row drives both: it
 * decides whether the row may be changed and serves to find the standard questionnaire.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/stages/OrigineCreationQuestionnaireStage.h"

#include <QString>
#include <cstdint>

// A satisfaction questionnaire of internship sessions.
struct TypeQuestionnaireStage {
    uint32_t Ident;
    QString Nom;                                           // unique
    TypeOrigineCreationQuestionnaireStage OrigineCreation; // one standard questionnaire
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeQuestionnaireStage, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(OrigineCreation))

class TXiQuestionnaireStage_Base : public TXiClientServeur<TypeQuestionnaireStage> {
    TAV_CLASSE_XI(TXiQuestionnaireStage_Base, TXiClientServeur_)
public:
    TXiQuestionnaireStage_Base();

protected:
    TIndexComparaison<TypeQuestionnaireStage> *FIndexNom; // unique
    TIndexComparaison<TypeQuestionnaireStage> *FIndexOrigine;
};

class TXiQuestionnaireStage : public TXiQuestionnaireStage_Base {
    TAV_CLASSE_XI(TXiQuestionnaireStage, TXiQuestionnaireStage_Base)
public:
    using TXiQuestionnaireStage_Base::TXiQuestionnaireStage_Base;

    // True for an existing user questionnaire only.
    bool EstModifiable(uint32_t ANumero) const override;
    // Same origin condition as EstModifiable, combined with the base class's own deletion rule.
    bool EstSupprimable(uint32_t ANumero) const override;
    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigine(TypeOrigineCreationQuestionnaireStage AOrigine) const;
    // Returns 0 when the table holds no standard questionnaire, so callers must test the result
    // before using it as a row number.
    uint32_t NumeroQuestionnaireStandard() const { return NumeroDeOrigine(OCQS_Standard); }

private:
    bool EstQuestionnaireUtilisateur(uint32_t ANumero) const;
};
