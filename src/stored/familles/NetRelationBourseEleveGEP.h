/*
 * Declares the stored link between a grant and a national pupil, with the description and the
 * table class that convert it. Besides its own ident the record holds only two references, so the
 * description inherits TSansValeursVuz instead of defining a CopierValeurs.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationBourseEleveGEP.h"

#include <cstdint>

// "RELATIONBOURSEELEVEGEP": a grant of a national pupil.
struct TypeNetRelationBourseEleveGEP {
    uint32_t Ident;
    uint32_t IdentBourse;
    uint32_t IdentEleveGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationBourseEleveGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentBourse), TAV_CHAMP(IdentEleveGEP))

struct TDescriptionNetRelationBourseEleveGEP : TSansValeursVuz {
    // The size has to stay equal to that of the definition in the .cpp.
    static const TReferenceVuz<TypeRelationBourseEleveGEP, TypeNetRelationBourseEleveGEP>
        References[2];
};

class TNetRelationBourseEleveGEP
    : public TNetRelationVuz<TypeRelationBourseEleveGEP, TypeNetRelationBourseEleveGEP,
                             TDescriptionNetRelationBourseEleveGEP> {
    TAV_CLASSE(TNetRelationBourseEleveGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 24.
struct TInstanciateurRelationBourseEleveGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
