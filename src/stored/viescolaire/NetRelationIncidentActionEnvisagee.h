/*
 * Describes the stored link between an incident and an action considered after it. The generic
 * relation class works from the two references alone, as TSansValeursVuz stands for a record
 * without plain values.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/RelationIncidentActionEnvisagee.h"

#include <cstdint>

// "RELATIONINCIDENTACTIONENVISAGEE": an action considered after an incident.
struct TypeNetRelationIncidentActionEnvisagee {
    uint32_t Ident;
    // Both identifiers are stored ones, to be resolved through References; they are not numbers
    // usable in the in-memory tables.
    uint32_t IdentIncident;
    uint32_t IdentActionEnvisagee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIncidentActionEnvisagee, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentIncident), TAV_CHAMP(IdentActionEnvisagee))

struct TDescriptionNetRelationIncidentActionEnvisagee : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationIncidentActionEnvisagee,
                               TypeNetRelationIncidentActionEnvisagee>
        References[2];
};

class TNetRelationIncidentActionEnvisagee
    : public TNetRelationVuz<TypeRelationIncidentActionEnvisagee,
                             TypeNetRelationIncidentActionEnvisagee,
                             TDescriptionNetRelationIncidentActionEnvisagee> {
    TAV_CLASSE(TNetRelationIncidentActionEnvisagee, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationIncidentActionEnvisagee {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
