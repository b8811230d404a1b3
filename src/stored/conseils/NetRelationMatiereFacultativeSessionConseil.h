/*
 * Describes the stored form of the link between a council session and an optional subject. The row
 * is nothing but its own identifier and two references, so the description adds only the reference
 * table to a base without values.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/conseils/RelationMatiereFacultativeSessionConseil.h"

#include <cstdint>

// "RELATIONMATIEREFACULTATIVESESSIONCONSEIL": an optional subject of a council session.
struct TypeNetRelationMatiereFacultativeSessionConseil {
    // The row's own identifier, apart from the two references below, which go through the
    // description.
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t IdentMatiere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMatiereFacultativeSessionConseil, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSession), TAV_CHAMP(IdentMatiere))

struct TDescriptionNetRelationMatiereFacultativeSessionConseil : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationMatiereFacultativeSessionConseil,
                               TypeNetRelationMatiereFacultativeSessionConseil>
        References[2];
};

class TNetRelationMatiereFacultativeSessionConseil
    : public TNetRelationVuz<TypeRelationMatiereFacultativeSessionConseil,
                             TypeNetRelationMatiereFacultativeSessionConseil,
                             TDescriptionNetRelationMatiereFacultativeSessionConseil> {
    TAV_CLASSE(TNetRelationMatiereFacultativeSessionConseil, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationMatiereFacultativeSessionConseil {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
