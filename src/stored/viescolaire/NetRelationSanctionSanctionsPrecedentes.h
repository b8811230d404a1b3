/*
 * Declares the stored record joining two sanctions and the class that maps it. The row is nothing
 * but its own identifier and two references, so the description adds References to a base without
 * values.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/RelationSanctionSanctionsPrecedentes.h"

#include <cstdint>

// "RELATIONSANCTIONSANCTIONSPRECEDENTES": an earlier, suspended sanction a sanction revokes.
struct TypeNetRelationSanctionSanctionsPrecedentes {
    uint32_t Ident;
    uint32_t IdentSanction;
    uint32_t IdentSanctionPrecedente;
};
// Keep this list in step with the struct, in the same order, or the described layout no longer
// matches the record.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSanctionSanctionsPrecedentes, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSanction), TAV_CHAMP(IdentSanctionPrecedente))

struct TDescriptionNetRelationSanctionSanctionsPrecedentes : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationSanctionSanctionsPrecedentes,
                               TypeNetRelationSanctionSanctionsPrecedentes>
        References[2];
};

// Uses the plain relation base rather than the one with genres, because both identifiers belong to
// a table known in advance and no field has to select it.
class TNetRelationSanctionSanctionsPrecedentes
    : public TNetRelationVuz<TypeRelationSanctionSanctionsPrecedentes,
                             TypeNetRelationSanctionSanctionsPrecedentes,
                             TDescriptionNetRelationSanctionSanctionsPrecedentes> {
    TAV_CLASSE(TNetRelationSanctionSanctionsPrecedentes, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 22.
struct TInstanciateurRelationSanctionSanctionsPrecedentes {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
