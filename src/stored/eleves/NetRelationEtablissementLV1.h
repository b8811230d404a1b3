/*
 * Defines a stored link between an establishment and a first language, and binds it to the
 * program's relation record. The row has no value of its own beyond its ident and the two
 * references, so no value copy is written here.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/eleves/RelationEtablissementLV1.h"

#include <cstdint>

// "RELATIONETABLISSEMENTLV1": a first language an establishment teaches.
struct TypeNetRelationEtablissementLV1 {
    uint32_t Ident;
    uint32_t IdentEtablissement;
    uint32_t IdentLV1;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEtablissementLV1, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEtablissement), TAV_CHAMP(IdentLV1))

struct TDescriptionNetRelationEtablissementLV1 : TSansValeursVuz {
    // Defined in the .cpp; the size 2 is part of the type, so a further reference means changing
    // both places.
    static const TReferenceVuz<TypeRelationEtablissementLV1, TypeNetRelationEtablissementLV1>
        References[2];
};

class TNetRelationEtablissementLV1
    : public TNetRelationVuz<TypeRelationEtablissementLV1, TypeNetRelationEtablissementLV1,
                             TDescriptionNetRelationEtablissementLV1> {
    TAV_CLASSE(TNetRelationEtablissementLV1, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but Dizudo and timetable bases below 20.
struct TInstanciateurRelationEtablissementLV1 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
