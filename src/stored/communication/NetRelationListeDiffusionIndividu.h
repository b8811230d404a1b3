/*
 * Describes how a person's place on a mailing list passes between its record in memory and its
 * stored row. The description struct supplies what TNetRelationGenreVuz works from: the plain
 * reference in References, the one whose table depends on a genre in Genres, and CopierValeurs for
 * the remaining field. The net class adds no conversion code of its own, and Instancier creates
 * the stored table.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/RelationListeDiffusionIndividu.h"

#include <cstdint>

// "RELATIONLISTEDIFFUSIONINDIVIDU": a person on a mailing list, in the table of its genre.
struct TypeNetRelationListeDiffusionIndividu {
    uint32_t Ident;
    uint32_t IdentListeDiffusion;
    // Tells which table IdentIndividu belongs to, so the two fields have to be read and changed
    // together.
    TypeGenreInternetIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationListeDiffusionIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentListeDiffusion), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu))

struct TDescriptionNetRelationListeDiffusionIndividu {
    static const TReferenceVuz<TypeRelationListeDiffusionIndividu,
                               TypeNetRelationListeDiffusionIndividu>
        References[1];
    static const TReferenceGenreVuz<TypeRelationListeDiffusionIndividu,
                                    TypeNetRelationListeDiffusionIndividu>
        Genres[1];
    // One template serves both directions because the field has the same name in both records.
    // Ident and the two references are left out of it.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreIndividu = ADe.GenreIndividu;
    }
};

class TNetRelationListeDiffusionIndividu
    : public TNetRelationGenreVuz<TypeRelationListeDiffusionIndividu,
                                  TypeNetRelationListeDiffusionIndividu,
                                  TDescriptionNetRelationListeDiffusionIndividu> {
    TAV_CLASSE(TNetRelationListeDiffusionIndividu, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 27.
struct TInstanciateurRelationListeDiffusionIndividu {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
