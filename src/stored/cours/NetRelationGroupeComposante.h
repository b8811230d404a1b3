#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cours/RelationGroupeComposante.h"

#include <cstdint>

// "RELATIONGROUPECOMPOSANTE": a class or a class part a group is made of.
struct TypeNetRelationGroupeComposante {
    uint32_t Ident;
    uint32_t IdentGroupe;
    uint32_t IdentComposante;
    TypeGenreRessource GenreComposante;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationGroupeComposante, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentGroupe), TAV_CHAMP(IdentComposante),
                             TAV_CHAMP(GenreComposante))

struct TDescriptionNetRelationGroupeComposante {
    static const TReferenceVuz<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante>
        References[1];
    static const TReferenceGenreVuz<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreComposante = ADe.GenreComposante;
    }
};

class TNetRelationGroupeComposante
    : public TNetRelationGenreVuz<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante,
                                  TDescriptionNetRelationGroupeComposante> {
    TAV_CLASSE(TNetRelationGroupeComposante, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but common bases from 20, school-management bases from 20.
struct TInstanciateurRelationGroupeComposante {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
