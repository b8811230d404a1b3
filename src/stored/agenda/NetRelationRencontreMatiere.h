/*
 * Lays out the stored link between a meeting and up to two subjects. The row holds identifiers
 * only, so the relation template needs nothing but the References array to convert it in either
 * direction.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/agenda/RelationRencontreMatiere.h"

#include <cstdint>

// "RELATIONRENCONTREMATIERE": the subjects of a meeting, either may be none.
struct TypeNetRelationRencontreMatiere {
    uint32_t Ident;
    uint32_t IdentRencontre;
    uint32_t IdentMatiere;
    // A second, separate link into the subject table; it may be filled or empty whatever
    // IdentMatiere holds.
    uint32_t IdentMatiereUtilisateur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRencontreMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRencontre), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(IdentMatiereUtilisateur))

struct TDescriptionNetRelationRencontreMatiere : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationRencontreMatiere, TypeNetRelationRencontreMatiere>
        References[3];
};

class TNetRelationRencontreMatiere
    : public TNetRelationVuz<TypeRelationRencontreMatiere, TypeNetRelationRencontreMatiere,
                             TDescriptionNetRelationRencontreMatiere> {
    TAV_CLASSE(TNetRelationRencontreMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20.
struct TInstanciateurRelationRencontreMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
