/*
 * Declares a relation made of links alone: a stored row with its identifier and two references,
 * the description of those references, the table class built from both and the function that
 * creates the table.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationStructureServiceClassePrev.h"

#include <cstdint>

// "RELATIONSTRUCTURESERVICECLASSEPREV": a forecast service of a forecast class structure, both
// required.
struct TypeNetRelationStructureServiceClassePrev {
    uint32_t Ident;
    uint32_t IdentStructure;
    uint32_t IdentService;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationStructureServiceClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentStructure), TAV_CHAMP(IdentService))

struct TDescriptionNetRelationStructureServiceClassePrev : TSansValeursVuz {
    // The description inherits TSansValeursVuz, where descriptions of richer rows define
    // CopierValeurs, because nothing remains to copy once the identifier and the two links are
    // dealt with. A plain field added to the row would need a CopierValeurs here.
    static const TReferenceVuz<TypeRelationStructureServiceClassePrev,
                               TypeNetRelationStructureServiceClassePrev>
        References[2];
};

class TNetRelationStructureServiceClassePrev
    : public TNetRelationVuz<TypeRelationStructureServiceClassePrev,
                             TypeNetRelationStructureServiceClassePrev,
                             TDescriptionNetRelationStructureServiceClassePrev> {
    TAV_CLASSE(TNetRelationStructureServiceClassePrev, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurRelationStructureServiceClassePrev {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
