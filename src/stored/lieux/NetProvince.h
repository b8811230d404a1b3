#pragma once

#include "stored/lieux/NetCodeLibelle.h"

#include "school/lieux/Province.h"

#include <QString>

#include <cstdint>

// "PROVINCE": the provinces.
struct TypeNetProvince {
    uint32_t Ident;
    QString Code;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProvince, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Libelle))

class TNetProvince : public TNetCodeLibelle<TypeProvince, TypeNetProvince> {
    TAV_CLASSE(TNetProvince, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 26 whatever the product.
struct TInstanciateurProvince {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
