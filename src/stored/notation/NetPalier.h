#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/Palier.h"

#include <QString>

#include <cstdint>

// "PALIER": the origin stored before the order.
struct TypeNetPalier {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationPalier OrigineCreation;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPalier, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Ordre))

// Below 2017: a code instead of the origin, and three fields no longer kept.
struct TypeNetPalierAvant2017 {
    uint32_t Ident;
    QString Libelle;
    QString Code;
    int32_t Ordre;
    QString EquivalenceCadreEuropeen;
    bool DepuisXML;
    QString IdLPC;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPalierAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Code), TAV_CHAMP(Ordre), TAV_CHAMP(EquivalenceCadreEuropeen),
                             TAV_CHAMP(DepuisXML), TAV_CHAMP(IdLPC))

class TNetPalier : public TNetViVurType<TypePalier, TypeNetPalier> {
    TAV_CLASSE(TNetPalier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPalier &ANet,
                            TypePalier &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePalier &AArticle, TypeNetPalier &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// The origin from the code, compared exactly ("p1" is a user's stage).
class TNetPalierAvant2017 : public TNetViVurTypeAncien<TypePalier, TypeNetPalierAvant2017> {
    TAV_CLASSE(TNetPalierAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPalierAvant2017 &ANet,
                            TypePalier &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, 16 in a timetable base, 12 in a Dorvane base, always in the
// others.
struct TInstanciateurPalier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
