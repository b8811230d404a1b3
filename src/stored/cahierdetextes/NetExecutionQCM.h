/*
 * Declares two stored layouts for the run of a questionnaire and the net classes that turn them
 * into the same record. The current layout keeps the settings as one set and is converted both
 * ways; the one below 26 keeps six Booleans and declares a reading conversion only. The
 * instantiator chooses between them from the version of the base, so the rest of the program sees
 * a single kind of record.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/ExecutionQCM.h"

#include <cstdint>

// "EXECUTIONQCM": a run of a questionnaire; the questionnaire is required, the assessment and
// the homework-book element it hangs on are not.
struct TypeNetExecutionQCM {
    uint32_t Ident;
    uint32_t IdentQCM;
    TDateTime DateDebutPublication;
    TDateTime DateFinPublication;
    TypeModeQuestionnaire ModeQuestionnaire;
    // Optional links: the assessment here and the homework-book element below are translated as
    // not required, unlike IdentQCM.
    uint32_t IdentDevoir;
    uint32_t IdentRelationCDTElement;
    // One set replaces the six Booleans of the older layout, so a new setting needs no new stored
    // field.
    TypeParametresQCM Parametres;
    TypeModeCorrectionQCM ModeCorrection;
    TypeDuree DureeMaxQCM;
    int32_t NombreQuestionsSoumises;
    bool PublierCorrige;
};
// The two dates are registered with TAV_CHAMP_DATE, the other fields with TAV_CHAMP; keep that
// split when adding a field.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetExecutionQCM, TAV_CHAMP(Ident), TAV_CHAMP(IdentQCM),
                             TAV_CHAMP_DATE(DateDebutPublication),
                             TAV_CHAMP_DATE(DateFinPublication), TAV_CHAMP(ModeQuestionnaire),
                             TAV_CHAMP(IdentDevoir), TAV_CHAMP(IdentRelationCDTElement),
                             TAV_CHAMP(Parametres), TAV_CHAMP(ModeCorrection),
                             TAV_CHAMP(DureeMaxQCM), TAV_CHAMP(NombreQuestionsSoumises),
                             TAV_CHAMP(PublierCorrige))

// Below 26 each setting was a Boolean of its own.
struct TypeNetExecutionQCMAvant26_0_0 {
    // This layout describes bases that already exist, so its fields and their types have to stay
    // as they are even when the current struct changes.
    uint32_t Ident;
    uint32_t IdentQCM;
    TDateTime DateDebutPublication;
    TDateTime DateFinPublication;
    TypeModeQuestionnaire ModeQuestionnaire;
    uint32_t IdentDevoir;
    uint32_t IdentRelationCDTElement;
    bool AutoriserLaNavigation;
    TypeModeCorrectionQCM ModeCorrection;
    // A bare double here, a TypeDuree in the current layout; reading puts it into the Valeur of
    // that type.
    double DureeMaxQCM;
    bool MelangerLesQuestions;
    bool MelangerLesReponses;
    bool RessentiRepondant;
    bool AccepterLesReponsesIncompletes;
    bool TolererDesReponsesFausses;
    int32_t NombreQuestionsSoumises;
    bool PublierCorrige;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetExecutionQCMAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentQCM),
                             TAV_CHAMP_DATE(DateDebutPublication),
                             TAV_CHAMP_DATE(DateFinPublication), TAV_CHAMP(ModeQuestionnaire),
                             TAV_CHAMP(IdentDevoir), TAV_CHAMP(IdentRelationCDTElement),
                             TAV_CHAMP(AutoriserLaNavigation), TAV_CHAMP(ModeCorrection),
                             TAV_CHAMP(DureeMaxQCM), TAV_CHAMP(MelangerLesQuestions),
                             TAV_CHAMP(MelangerLesReponses), TAV_CHAMP(RessentiRepondant),
                             TAV_CHAMP(AccepterLesReponsesIncompletes),
                             TAV_CHAMP(TolererDesReponsesFausses),
                             TAV_CHAMP(NombreQuestionsSoumises), TAV_CHAMP(PublierCorrige))

class TNetExecutionQCM : public TNetViVurType<TypeExecutionQCM, TypeNetExecutionQCM> {
    TAV_CLASSE(TNetExecutionQCM, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetExecutionQCM &ANet,
                            TypeExecutionQCM &AArticle, uint8_t AFlag) override;
    // Fills the whole stored record from the one in memory, translating the three numbers back
    // into idents.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeExecutionQCM &AArticle,
                          TypeNetExecutionQCM &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The six Booleans make the set of settings.
class TNetExecutionQCMAvant26_0_0
    : public TNetViVurTypeAncien<TypeExecutionQCM, TypeNetExecutionQCMAvant26_0_0> {
    TAV_CLASSE(TNetExecutionQCMAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Gathers the Booleans into Parametres; one that is false simply leaves its setting out of the
    // set.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetExecutionQCMAvant26_0_0 &ANet,
                            TypeExecutionQCM &AArticle, uint8_t AFlag) override;
};

// Stored from 24; the older layout below 26.
struct TInstanciateurExecutionQCM {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
