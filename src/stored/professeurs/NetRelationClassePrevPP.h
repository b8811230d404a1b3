#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationClassePrevPP.h"

#include <cstdint>

// "RELATIONCLASSEPREVPP": a head teacher of a forecast class.
struct TypeNetRelationClassePrevPP {
    uint32_t Ident;
    uint32_t IdentClassePrev;
    uint32_t IdentProfesseur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClassePrevPP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClassePrev), TAV_CHAMP(IdentProfesseur))

struct TDescriptionNetRelationClassePrevPP : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationClassePrevPP, TypeNetRelationClassePrevPP> References[2];
};

class TNetRelationClassePrevPP
    : public TNetRelationVuz<TypeRelationClassePrevPP, TypeNetRelationClassePrevPP,
                             TDescriptionNetRelationClassePrevPP> {
    TAV_CLASSE(TNetRelationClassePrevPP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationClassePrevPP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
