#pragma once

#include "stored/socle/NetViVur.h"

#include "school/base/InformationBase.h"

#include <QString>

#include <cstdint>

// "INFORMATIONBASE": the base's own journal, every field copied.
struct TypeNetInformationBase {
    uint32_t Ident;
    double Date;
    TypeInfoBaseOperation Operation;
    TypeInfoBaseResultatOperation ResultatOperation;
    QString ComplementInfo;
    TypeInfoBaseApplication ApplicationInfo;
    TypeInfoBaseVersion BaseInfo;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInformationBase, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Operation), TAV_CHAMP(ResultatOperation),
                             TAV_CHAMP(ComplementInfo), TAV_CHAMP(ApplicationInfo),
                             TAV_CHAMP(BaseInfo))

// Below 26 the operations lacked the two inserted since (the teacher's year preparation at 3,
// the photo import at 93); the stored byte is the old ordinal.
struct TypeNetInformationBaseVuzAvant26 {
    uint32_t Ident;
    double Date;
    uint8_t Operation;
    TypeInfoBaseResultatOperation ResultatOperation;
    QString ComplementInfo;
    TypeInfoBaseApplication ApplicationInfo;
    TypeInfoBaseVersion BaseInfo;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInformationBaseVuzAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Operation),
                             TAV_CHAMP(ResultatOperation), TAV_CHAMP(ComplementInfo),
                             TAV_CHAMP(ApplicationInfo), TAV_CHAMP(BaseInfo))

// The operation of an old ordinal; false beyond the old ones.
bool OperationInformationBaseAvant26(uint8_t AAncienne, TypeInfoBaseOperation &AOperation);

class TNetInformationBase : public TNetViVurType<TypeInformationBase, TypeNetInformationBase> {
    TAV_CLASSE(TNetInformationBase, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInformationBase &ANet,
                            TypeInformationBase &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeInformationBase &AArticle,
                          TypeNetInformationBase &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// An ordinal beyond the old operations reads as the undefined one, with a conversion error.
class TNetInformationBaseVuzAvant26
    : public TNetViVurTypeAncien<TypeInformationBase, TypeNetInformationBaseVuzAvant26> {
    TAV_CLASSE(TNetInformationBaseVuzAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInformationBaseVuzAvant26 &ANet,
                            TypeInformationBase &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurInformationBase {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
