/*
 * Defines the record of an internship session and the table class that stores it. The base class
 * owns the set-up, meaning the indexes and the links to questionnaires and types, while the
 * derived class adds default values and lookups on top of them.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/stages/QuestionnaireStage.h"
#include "school/stages/TypeDeStage.h"

#include <QString>
#include <cstdint>

// The internships of one period of this year.
struct TypeSessionDeStage {
    uint32_t Ident;
    QString Libelle;
    uint32_t NumeroTypeDeStage;        // never 0
    uint32_t NumeroQuestionnaireStage; // 0: none
    TDateTime DateDebutPublicationQuestionnaire;
    TDateTime DateFinPublicationQuestionnaire;
    bool QuestionnaireEstPublie;
    bool AvecAbsenceRessource; // the session records absences of the resources concerned
};
// Describes the fields under the names that the index and reference declarations use as text, so
// renaming one here means changing those strings too. The two dates go through their own macro.
TAV_INFO_TYPE_ENREGISTREMENT(TypeSessionDeStage, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroTypeDeStage), TAV_CHAMP(NumeroQuestionnaireStage),
                             TAV_CHAMP_DATE(DateDebutPublicationQuestionnaire),
                             TAV_CHAMP_DATE(DateFinPublicationQuestionnaire),
                             TAV_CHAMP(QuestionnaireEstPublie), TAV_CHAMP(AvecAbsenceRessource))

class TXiSessionDeStage_Base : public TXiClientServeur<TypeSessionDeStage> {
    TAV_CLASSE_XI(TXiSessionDeStage_Base, TXiClientServeur_)
public:
    TXiSessionDeStage_Base(TXiQuestionnaireStage &AQuestionnaires, TXiTypeDeStage &ATypes);
    void DeclarerReferencements() override;

protected:
    // Kept as references, so both tables must outlive this one; they serve as reference targets
    // and as the source of default values.
    TXiQuestionnaireStage &FQuestionnaires;
    TXiTypeDeStage &FTypes;
    TIndexComparaison<TypeSessionDeStage> *FIndexTypeLibelle;
    TIndexComparaison<TypeSessionDeStage> *FIndexLibelle;
    // Same fields as FIndexTypeLibelle, but the label is compared without regard to case;
    // SessionsDeTypeDeStage relies on it for its order.
    TIndexComparaison<TypeSessionDeStage> *FIndexTypeLibelleSansCasse;
    TIndexComparaison<TypeSessionDeStage> *FIndexQuestionnaire;
};

class TXiSessionDeStage : public TXiSessionDeStage_Base {
    TAV_CLASSE_XI(TXiSessionDeStage, TXiSessionDeStage_Base)
public:
    using TXiSessionDeStage_Base::TXiSessionDeStage_Base;

    // Internships in a company, the standard questionnaire (both read at the call),
    // unpublished, no absences.
    void ValeursParDefautDe(TypeSessionDeStage &ARecord) const override;

    // The index used holds only the questionnaire number, so callers should not expect the
    // sessions by label.
    TCardinalDynArray SessionsDeQuestionnaire(uint32_t AQuestionnaire) const;
    // By label, case and accents ignored.
    TCardinalDynArray SessionsDeTypeDeStage(uint32_t AType) const;
    // The same number that ValeursParDefautDe puts into a new record.
    uint32_t NumeroTypeParDefaut() const { return FTypes.NumeroTypeEnEntreprise(); }
    uint32_t GetNumeroQuestionnaireStage(uint32_t ANumero) const;
    bool EstAvecAbsenceRessource(uint32_t ANumero) const;
};
