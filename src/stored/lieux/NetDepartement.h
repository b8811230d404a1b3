#pragma once

#include "stored/lieux/NetCodeLibelle.h"

#include "school/lieux/Departement.h"

#include <QString>

#include <cstdint>

// "DEPARTEMENT": the departments of addresses.
struct TypeNetDepartement {
    uint32_t Ident;
    QString Code;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDepartement, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(Libelle))

class TNetDepartement : public TNetCodeLibelle<TypeDepartement, TypeNetDepartement> {
    TAV_CLASSE(TNetDepartement, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, from 16 in a timetable base, always in the others.
struct TInstanciateurDepartement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
