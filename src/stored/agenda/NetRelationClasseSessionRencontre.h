/*
 * Lays out the stored link between a class and a meeting session: a row with its own identifier
 * and two references, and no other value. The relation template does the conversion from the
 * References array alone.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/agenda/RelationClasseSessionRencontre.h"

#include <cstdint>

// "RELATIONCLASSESESSIONRENCONTRE": a class of a meeting session.
struct TypeNetRelationClasseSessionRencontre {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentSession;
};
// Names the three fields in struct order; a new field has to be added in both places.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClasseSessionRencontre, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentSession))

struct TDescriptionNetRelationClasseSessionRencontre : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationClasseSessionRencontre,
                               TypeNetRelationClasseSessionRencontre>
        References[2];
};

class TNetRelationClasseSessionRencontre
    : public TNetRelationVuz<TypeRelationClasseSessionRencontre,
                             TypeNetRelationClasseSessionRencontre,
                             TDescriptionNetRelationClasseSessionRencontre> {
    TAV_CLASSE(TNetRelationClasseSessionRencontre, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationClasseSessionRencontre {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
