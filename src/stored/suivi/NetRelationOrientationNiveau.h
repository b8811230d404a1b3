/*
 * Defines the record linking an orientation to a level, with an optional nature, and the class
 * that converts it. The nature is itself a link, so it is handled through the description's
 * References like the other two and not as a copied value.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/RelationOrientationNiveau.h"

#include <cstdint>

// "RELATIONORIENTATIONNIVEAU": an orientation of a level, and its nature (0: none).
struct TypeNetRelationOrientationNiveau {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentOrientation;
    uint32_t IdentNature;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationOrientationNiveau, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentOrientation),
                             TAV_CHAMP(IdentNature))

struct TDescriptionNetRelationOrientationNiveau : TSansValeursVuz {
    // The size is part of the declaration and has to match the definition in the source file; a
    // fourth link means changing both.
    static const TReferenceVuz<TypeRelationOrientationNiveau, TypeNetRelationOrientationNiveau>
        References[3];
};

class TNetRelationOrientationNiveau
    : public TNetRelationVuz<TypeRelationOrientationNiveau, TypeNetRelationOrientationNiveau,
                             TDescriptionNetRelationOrientationNiveau> {
    TAV_CLASSE(TNetRelationOrientationNiveau, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationOrientationNiveau {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
