#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/stages/RelationStagePeriodeNotation.h"

#include <cstdint>

// "RELATIONSTAGEPERIODENOTATION": an internship's marking period, both required.
struct TypeNetRelationStagePeriodeNotation {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentPeriodeNotation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationStagePeriodeNotation, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentStage), TAV_CHAMP(IdentPeriodeNotation))

struct TDescriptionNetRelationStagePeriodeNotation : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationStagePeriodeNotation,
                               TypeNetRelationStagePeriodeNotation>
        References[2];
};

class TNetRelationStagePeriodeNotation
    : public TNetRelationVuz<TypeRelationStagePeriodeNotation, TypeNetRelationStagePeriodeNotation,
                             TDescriptionNetRelationStagePeriodeNotation> {
    TAV_CLASSE(TNetRelationStagePeriodeNotation, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 22 whatever the product.
struct TInstanciateurRelationStagePeriodeNotation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
