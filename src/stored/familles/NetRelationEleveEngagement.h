/*
 * Describes the stored form of a pupil's commitment: the record, the description that links it to
 * other tables, and the net class built from the two.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationEleveEngagement.h"

#include <cstdint>

// "RELATIONELEVEENGAGEMENT": a commitment of a pupil.
struct TypeNetRelationEleveEngagement {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentEngagement;
};
// Repeats the fields in their declared order. Keep this list in step with the record when a field
// is added.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveEngagement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentEngagement))

struct TDescriptionNetRelationEleveEngagement : TSansValeursVuz {
    // Apart from its own Ident the record holds only references, so TSansValeursVuz stands in for
    // a CopierValeurs.
    static const TReferenceVuz<TypeRelationEleveEngagement, TypeNetRelationEleveEngagement>
        References[2];
};

class TNetRelationEleveEngagement
    : public TNetRelationVuz<TypeRelationEleveEngagement, TypeNetRelationEleveEngagement,
                             TDescriptionNetRelationEleveEngagement> {
    TAV_CLASSE(TNetRelationEleveEngagement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationEleveEngagement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
