#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/synchro/RelationEntiteSync.h"

#include <cstdint>

// "RELATIONENTITESYNC": a synchronised entity inside another.
struct TypeNetRelationEntiteSync {
    uint32_t Ident;
    uint32_t IdentEntiteSyncMere;
    uint32_t IdentEntiteSyncFille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEntiteSync, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEntiteSyncMere), TAV_CHAMP(IdentEntiteSyncFille))

struct TDescriptionNetRelationEntiteSync : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationEntiteSync, TypeNetRelationEntiteSync> References[2];
};

class TNetRelationEntiteSync
    : public TNetRelationVuz<TypeRelationEntiteSync, TypeNetRelationEntiteSync,
                             TDescriptionNetRelationEntiteSync> {
    TAV_CLASSE(TNetRelationEntiteSync, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017.
struct TInstanciateurRelationEntiteSync {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
