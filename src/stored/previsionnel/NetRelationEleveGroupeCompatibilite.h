/*
 * Lays out the stored membership of a pupil in a compatibility group. The row carries no value
 * beside its references, so the description takes TSansValeursVuz as its base. Whether the members
 * go together is told by the group's own flag, not by this row.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"

#include <cstdint>

// "RELATIONELEVEGROUPECOMPATIBILITE": a pupil of a compatibility group.
struct TypeNetRelationEleveGroupeCompatibilite {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentGroupeCompatibilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveGroupeCompatibilite, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentGroupeCompatibilite))

struct TDescriptionNetRelationEleveGroupeCompatibilite : TSansValeursVuz {
    // The order of the entries is free as regards the fields, since each names its own pair of
    // members.
    static const TReferenceVuz<TypeRelationEleveGroupeCompatibilite,
                               TypeNetRelationEleveGroupeCompatibilite>
        References[2];
};

class TNetRelationEleveGroupeCompatibilite
    : public TNetRelationVuz<TypeRelationEleveGroupeCompatibilite,
                             TypeNetRelationEleveGroupeCompatibilite,
                             TDescriptionNetRelationEleveGroupeCompatibilite> {
    TAV_CLASSE(TNetRelationEleveGroupeCompatibilite, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 26.
struct TInstanciateurRelationEleveGroupeCompatibilite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
