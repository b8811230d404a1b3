#pragma once

#include "stored/socle/NetViVur.h"

#include "school/stages/SessionDeStage.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

class TNetBase;

// "SESSIONDESTAGE": an internship period, its kind required, its questionnaire optional.
struct TypeNetSessionDeStage {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentTypeDeStage;
    uint32_t IdentQuestionnaireStage;
    TDateTime DateDebutPublicationQuestionnaire;
    TDateTime DateFinPublicationQuestionnaire;
    bool QuestionnaireEstPublie;
    bool AvecAbsenceRessource;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSessionDeStage, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentTypeDeStage), TAV_CHAMP(IdentQuestionnaireStage),
                             TAV_CHAMP_DATE(DateDebutPublicationQuestionnaire),
                             TAV_CHAMP_DATE(DateFinPublicationQuestionnaire),
                             TAV_CHAMP(QuestionnaireEstPublie), TAV_CHAMP(AvecAbsenceRessource))

// Below 2017: no questionnaire, no absences.
struct TypeNetSessionDeStageAvant2017 {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentTypeDeStage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSessionDeStageAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentTypeDeStage))

class TNetSessionDeStage : public TNetViVurType<TypeSessionDeStage, TypeNetSessionDeStage> {
    TAV_CLASSE(TNetSessionDeStage, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSessionDeStage &ANet,
                            TypeSessionDeStage &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSessionDeStage &AArticle,
                          TypeNetSessionDeStage &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Only reads: the questionnaire fields and the absences keep a new period's values.
class TNetSessionDeStageAvant2017
    : public TNetViVurTypeAncien<TypeSessionDeStage, TypeNetSessionDeStageAvant2017> {
    TAV_CLASSE(TNetSessionDeStageAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSessionDeStageAvant2017 &ANet,
                            TypeSessionDeStage &AArticle, uint8_t AFlag) override;
};

inline constexpr const char16_t *KNomConvertisseurSessionDeStageAvant2017 =
    u"C_Cvt_SessionDeStageAvant2017";

// Once a base below 2017 is read, every internship period, old or new, takes the standard
// questionnaire (0 when the base has none) through the internship-period service. Without
// the service, or when it refuses, that is reported and the file is marked as holding rows not
// kept, so that it is not written over.
class TConvertisseurSessionDeStageAvant2017 : public TObjetInterfacable,
                                              public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurSessionDeStageAvant2017, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    TConvertisseurSessionDeStageAvant2017(TBaseViVur *ABase, TNetBase *ANetBase)
        : TObjetInterfacable(true), FBase(ABase), FNetBase(ANetBase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
    TNetBase *FNetBase;
};

// Stored from 20 in Dizudo and timetable bases, from 10 in Dorvane bases, always in the
// others; the converter is registered below 2017 whatever the product.
struct TInstanciateurSessionDeStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
