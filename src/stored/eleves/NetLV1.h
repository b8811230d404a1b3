#pragma once

#include "stored/socle/NetViVur.h"

#include "school/eleves/LV1.h"

#include <QString>

#include <cstdint>

// "LV1": the first modern languages, both fields copied both ways.
struct TypeNetLV1 {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLV1, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TNetLV1 : public TNetViVurType<TypeLV1, TypeNetLV1> {
    TAV_CLASSE(TNetLV1, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLV1 &ANet, TypeLV1 &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLV1 &AArticle, TypeNetLV1 &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, from 16 in a timetable base, always in the others.
struct TInstanciateurLV1 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
