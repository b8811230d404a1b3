#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/ProgrammationSanction.h"

#include <cstdint>

// "PROGRAMMATIONSANCTION": one scheduled period of a sanction, the sanction required.
struct TypeNetProgrammationSanction {
    uint32_t Ident;
    uint32_t IdentSanction;
    double DateDebut;
    double DateFin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProgrammationSanction, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSanction), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin))

struct TDescriptionNetProgrammationSanction {
    static const TReferenceVuz<TypeProgrammationSanction, TypeNetProgrammationSanction>
        References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateDebut = ADe.DateDebut;
        AVers.DateFin = ADe.DateFin;
    }
};

class TNetProgrammationSanction
    : public TNetRelationVuz<TypeProgrammationSanction, TypeNetProgrammationSanction,
                             TDescriptionNetProgrammationSanction> {
    TAV_CLASSE(TNetProgrammationSanction, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017.
struct TInstanciateurProgrammationSanction {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
