/*
 * Declares the stored form of a class or group put on a mailing list. The description splits the
 * record in three: the list is a plain reference, the entity a reference that depends on its
 * genre, and the rest is copied as values. TNetRelationGenreVuz is given that description and does
 * the work.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/RelationListeDiffusionEntite.h"

#include <cstdint>

// "RELATIONLISTEDIFFUSIONENTITE": a class or a group of a mailing list, and which of its people it
// reaches.
struct TypeNetRelationListeDiffusionEntite {
    uint32_t Ident;
    uint32_t IdentListeDiffusion;
    TypeGenreInternetEntite GenreEntite;
    // To be read together with GenreEntite: the same identifier under another genre belongs to
    // another table.
    uint32_t IdentEntite;
    TypeGenresInternetIndividu GenresIndividuConcernes;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationListeDiffusionEntite, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentListeDiffusion), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(IdentEntite), TAV_CHAMP(GenresIndividuConcernes))

struct TDescriptionNetRelationListeDiffusionEntite {
    static const TReferenceVuz<TypeRelationListeDiffusionEntite,
                               TypeNetRelationListeDiffusionEntite>
        References[1];
    static const TReferenceGenreVuz<TypeRelationListeDiffusionEntite,
                                    TypeNetRelationListeDiffusionEntite>
        Genres[1];
    // Copies only what has the same meaning on both sides, and so serves both directions. The list
    // and the entity are left out because they are article numbers on one side and identifiers on
    // the other; References and Genres cover them.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreEntite = ADe.GenreEntite;
        AVers.GenresIndividuConcernes = ADe.GenresIndividuConcernes;
    }
};

class TNetRelationListeDiffusionEntite
    : public TNetRelationGenreVuz<TypeRelationListeDiffusionEntite,
                                  TypeNetRelationListeDiffusionEntite,
                                  TDescriptionNetRelationListeDiffusionEntite> {
    TAV_CLASSE(TNetRelationListeDiffusionEntite, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 27.
struct TInstanciateurRelationListeDiffusionEntite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
