#pragma once

#include "stored/eleves/NetProvenance.h"

#include "school/familles/Profession.h"

#include <QString>

#include <cstdint>

// "PROFESSION": the guardians' professions.
struct TypeNetProfession {
    uint32_t Ident;
    QString LibelleLong;
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProfession, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TNetProfession : public TNetLibellesSconet<TypeProfession, TypeNetProfession> {
    TAV_CLASSE(TNetProfession, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, from 10 in a Dorvane base, always in the others.
struct TInstanciateurProfession {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
