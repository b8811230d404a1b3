/*
 * Describes the stored form of the canteen relation between a resource and a cycle day. The stored
 * record holds identifiers, and the description type tells the generic base class which fields are
 * references and which are plain values. The table class therefore adds no conversion code of its
 * own.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/occupation/RelationRessourceJourDemiPension.h"

#include <cstdint>

// "RELATIONRESSOURCEJOURDEMIPENSION": a cycle day a resource of any genre eats at the canteen.
struct TypeNetRelationRessourceJourDemiPension {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    // Can be resolved only with GenreRessource, which says which table the identifier belongs to.
    uint32_t IdentRessource;
    uint32_t IdentJourDeCycle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRessourceJourDemiPension, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(IdentJourDeCycle))

struct TDescriptionNetRelationRessourceJourDemiPension {
    // The size is part of the array's type: another reference needs a change both here and in the
    // definition.
    static const TReferenceVuz<TypeRelationRessourceJourDemiPension,
                               TypeNetRelationRessourceJourDemiPension>
        References[1];
    static const TReferenceGenreVuz<TypeRelationRessourceJourDemiPension,
                                    TypeNetRelationRessourceJourDemiPension>
        Genres[1];
    // A template on both record types, so one body can copy in either direction. Only the genre is
    // listed, as the resource and the day are translated through the arrays above.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
    }
};

class TNetRelationRessourceJourDemiPension
    : public TNetRelationGenreVuz<TypeRelationRessourceJourDemiPension,
                                  TypeNetRelationRessourceJourDemiPension,
                                  TDescriptionNetRelationRessourceJourDemiPension> {
    TAV_CLASSE(TNetRelationRessourceJourDemiPension, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 25.
struct TInstanciateurRelationRessourceJourDemiPension {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
