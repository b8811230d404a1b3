/*
 * Declares the stored link between a level and a referential stage, with its description, net
 * class and instantiator.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/RelationNiveauPalier.h"

#include <cstdint>

// "RELATIONNIVEAUPALIER": a referential stage of a level.
struct TypeNetRelationNiveauPalier {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentPalier;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationNiveauPalier, TAV_CHAMP(Ident), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(IdentPalier))

struct TDescriptionNetRelationNiveauPalier : TSansValeursVuz {
    // Lists both identifiers besides the row's own. The description inherits TSansValeursVuz in
    // place of a CopierValeurs of its own, so a plain field added to the record would need one.
    static const TReferenceVuz<TypeRelationNiveauPalier, TypeNetRelationNiveauPalier> References[2];
};

class TNetRelationNiveauPalier
    : public TNetRelationVuz<TypeRelationNiveauPalier, TypeNetRelationNiveauPalier,
                             TDescriptionNetRelationNiveauPalier> {
    TAV_CLASSE(TNetRelationNiveauPalier, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017.
struct TInstanciateurRelationNiveauPalier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
