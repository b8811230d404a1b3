/*
 * Declares the stored form of a pair of incompatible teachers, with the conversion left to the
 * relation template and the two ends given by the description.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfsIncompatibles.h"

#include <cstdint>

// "RELATIONPROFSINCOMPATIBLES": two teachers who may not teach together.
struct TypeNetRelationProfsIncompatibles {
    uint32_t Ident;
    // Both idents refer to teachers; the record has no field that gives one of them a different
    // role.
    uint32_t IdentProf1;
    uint32_t IdentProf2;
};
// Follows the struct field by field, in the same order.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfsIncompatibles, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProf1), TAV_CHAMP(IdentProf2))

struct TDescriptionNetRelationProfsIncompatibles : TSansValeursVuz {
    // The pair is the whole content, so no values are copied besides it.
    static const TReferenceVuz<TypeRelationProfsIncompatibles, TypeNetRelationProfsIncompatibles>
        References[2];
};

class TNetRelationProfsIncompatibles
    : public TNetRelationVuz<TypeRelationProfsIncompatibles, TypeNetRelationProfsIncompatibles,
                             TDescriptionNetRelationProfsIncompatibles> {
    TAV_CLASSE(TNetRelationProfsIncompatibles, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationProfsIncompatibles {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
