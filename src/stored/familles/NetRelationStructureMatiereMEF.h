#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationStructureMatiereMEF.h"

#include <cstdint>

// "RELATIONSTRUCTUREMATIEREMEF": a subject-level link of a forecast structure, both required (the
// stored name ends in "Mef").
struct TypeNetRelationStructureMatiereMEF {
    uint32_t Ident;
    uint32_t IdentStructure;
    uint32_t IdentRelationMatiereMef;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationStructureMatiereMEF, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentStructure), TAV_CHAMP(IdentRelationMatiereMef))

struct TDescriptionNetRelationStructureMatiereMEF : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationStructureMatiereMEF, TypeNetRelationStructureMatiereMEF>
        References[2];
};

class TNetRelationStructureMatiereMEF
    : public TNetRelationVuz<TypeRelationStructureMatiereMEF, TypeNetRelationStructureMatiereMEF,
                             TDescriptionNetRelationStructureMatiereMEF> {
    TAV_CLASSE(TNetRelationStructureMatiereMEF, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurRelationStructureMatiereMEF {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
