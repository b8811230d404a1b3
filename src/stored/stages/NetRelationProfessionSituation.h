#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/RelationProfessionSituation.h"

#include <cstdint>

// "RELATIONPROFESSIONSITUATION": a situation a profession may be in.
struct TypeNetRelationProfessionSituation {
    uint32_t Ident;
    uint32_t IdentProfession;
    uint32_t IdentSituation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfessionSituation, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfession), TAV_CHAMP(IdentSituation))

struct TDescriptionNetRelationProfessionSituation : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationProfessionSituation, TypeNetRelationProfessionSituation>
        References[2];
};

class TNetRelationProfessionSituation
    : public TNetRelationVuz<TypeRelationProfessionSituation, TypeNetRelationProfessionSituation,
                             TDescriptionNetRelationProfessionSituation> {
    TAV_CLASSE(TNetRelationProfessionSituation, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, from 10 in a Dorvane one, always in the others.
struct TInstanciateurRelationProfessionSituation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
