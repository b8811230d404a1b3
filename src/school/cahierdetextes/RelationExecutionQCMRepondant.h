#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/EtatExecutionQCMPourRepondant.h"
#include "school/cahierdetextes/GenreRepondantQuestionnaire.h"
#include "school/enseignements/XMLCompresse.h"

#include <cstdint>

class TXiEleve;
class TXiExecutionQCM;
class TXiResponsable;

// One respondent (a pupil or a guardian) of one questionnaire run: his state, times, answers
// and feeling.
struct TypeRelationExecutionQCMRepondant {
    uint32_t Ident;
    uint32_t NumeroExecutionQCM; // required
    TypeGenreRepondantQuestionnaire GenreRepondant;
    uint32_t NumeroRepondant; // in the table of GenreRepondant; required
    TypeEtatExecutionQCMPourRepondant EtatExecutionQCM;
    TDateTime DTDemarrage;
    TDateTime DTArret;
    TypeXMLCompresse Reponses; // "reponses/question", one per answered question
    int32_t RessentiRepondant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationExecutionQCMRepondant, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroExecutionQCM), TAV_CHAMP(GenreRepondant),
                             TAV_CHAMP(NumeroRepondant), TAV_CHAMP(EtatExecutionQCM),
                             TAV_CHAMP_DATE(DTDemarrage), TAV_CHAMP_DATE(DTArret),
                             TAV_CHAMP(Reponses), TAV_CHAMP(RessentiRepondant))

class TXiRelationExecutionQCMRepondant_Base
    : public TXiClientServeur<TypeRelationExecutionQCMRepondant> {
    TAV_CLASSE_XI(TXiRelationExecutionQCMRepondant_Base, TXiClientServeur_)
public:
    // The respondents' tables are reached through the genre association.
    TXiRelationExecutionQCMRepondant_Base(TXiEleve &, TXiExecutionQCM &AExecutions,
                                          TXiResponsable &);

    void DeclarerReferencements() override;

protected:
    TXiExecutionQCM &FExecutions;
    using TIndex = TIndexComparaison<TypeRelationExecutionQCMRepondant>;
    TIndex *FIndexExecutionRepondant; // unique: execution, genre, respondent
    TIndex *FIndexRepondant;
};

class TXiRelationExecutionQCMRepondant : public TXiRelationExecutionQCMRepondant_Base {
    TAV_CLASSE_XI(TXiRelationExecutionQCMRepondant, TXiRelationExecutionQCMRepondant_Base)
public:
    using TXiRelationExecutionQCMRepondant_Base::TXiRelationExecutionQCMRepondant_Base;

    uint32_t NumeroDeCle(uint32_t AExecution, TypeGenreRepondantQuestionnaire AGenre,
                         uint32_t ARepondant) const;
    TCardinalDynArray DExecution(uint32_t AExecution) const;
    TCardinalDynArray DeRepondant(uint32_t ARepondant,
                                  TypeGenreRepondantQuestionnaire AGenre) const;
    // False for a run of a course content without assessment, which nobody answers; else
    // whether the run has a respondent.
    bool ExecutionARepondants(uint32_t AExecution) const;
};
