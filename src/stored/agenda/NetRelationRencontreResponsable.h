/*
 * Lays out the stored invitation of one parent to one meeting; several parents of the same meeting
 * take several rows. The relation template converts a row with the References array, there being
 * no other value to carry.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/agenda/RelationRencontreResponsable.h"

#include <cstdint>

// "RELATIONRENCONTRERESPONSABLE": a parent invited to a meeting.
struct TypeNetRelationRencontreResponsable {
    uint32_t Ident;
    uint32_t IdentRencontre;
    uint32_t IdentResponsable;
};
// Same fields and same order as the struct, written by hand, so both change together.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRencontreResponsable, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRencontre), TAV_CHAMP(IdentResponsable))

struct TDescriptionNetRelationRencontreResponsable : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationRencontreResponsable,
                               TypeNetRelationRencontreResponsable>
        References[2];
};

class TNetRelationRencontreResponsable
    : public TNetRelationVuz<TypeRelationRencontreResponsable, TypeNetRelationRencontreResponsable,
                             TDescriptionNetRelationRencontreResponsable> {
    TAV_CLASSE(TNetRelationRencontreResponsable, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but Dizudo and Dorvane bases below 20.
struct TInstanciateurRelationRencontreResponsable {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
