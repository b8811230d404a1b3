#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/stages/SujetDeStage.h"

#include <QString>

#include <cstdint>

// "SUJETDESTAGE": the subjects of internships, every field copied.
struct TypeNetSujetDeStage {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSujetDeStage, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TNetSujetDeStage
    : public TNetCopieVuz<TypeSujetDeStage, TypeNetSujetDeStage, TCopieLibelleVuz> {
    TAV_CLASSE(TNetSujetDeStage, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 10 in a Dorvane one, always in the
// others.
struct TInstanciateurSujetDeStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
