/*
 * Declares the stored form of a link between a substitute and a subject, with the conversion left
 * to the relation template and the two ends given by the description.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationRemplacantMatiere.h"

#include <cstdint>

// "RELATIONREMPLACANTMATIERE": a subject a substitute teacher may teach.
struct TypeNetRelationRemplacantMatiere {
    uint32_t Ident;
    // An ident from the teachers' table, despite the separate name.
    uint32_t IdentRemplacant;
    uint32_t IdentMatiere;
};
// Lists the three fields in declaration order; a new field must be added in both places.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRemplacantMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRemplacant), TAV_CHAMP(IdentMatiere))

struct TDescriptionNetRelationRemplacantMatiere : TSansValeursVuz {
    // One record holds one subject, so a substitute with three subjects takes three records.
    static const TReferenceVuz<TypeRelationRemplacantMatiere, TypeNetRelationRemplacantMatiere>
        References[2];
};

class TNetRelationRemplacantMatiere
    : public TNetRelationVuz<TypeRelationRemplacantMatiere, TypeNetRelationRemplacantMatiere,
                             TDescriptionNetRelationRemplacantMatiere> {
    TAV_CLASSE(TNetRelationRemplacantMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but Dizudo and Dorvane bases below 20.
struct TInstanciateurRelationRemplacantMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
