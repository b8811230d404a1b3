#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/classes/RelationSalles.h"

#include <cstdint>

// "RELATIONSALLES": a room of a group of rooms (the group is a row of the rooms too), with its
// priority.
struct TypeNetRelationSalles {
    uint32_t Ident;
    uint32_t IdentGroupe;
    uint32_t IdentSalle;
    uint32_t PrioriteSalle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSalles, TAV_CHAMP(Ident), TAV_CHAMP(IdentGroupe),
                             TAV_CHAMP(IdentSalle), TAV_CHAMP(PrioriteSalle))

struct TDescriptionNetRelationSalles {
    static const TReferenceVuz<TypeRelationSalles, TypeNetRelationSalles> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.PrioriteSalle = ADe.PrioriteSalle;
    }
};

class TNetRelationSalles : public TNetRelationVuz<TypeRelationSalles, TypeNetRelationSalles,
                                                  TDescriptionNetRelationSalles> {
    TAV_CLASSE(TNetRelationSalles, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but Dizudo bases below 20 and Dorvane bases below 12.
struct TInstanciateurRelationSalles {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
