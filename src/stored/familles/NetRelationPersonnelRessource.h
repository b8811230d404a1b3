/*
 * Declares the stored row for a resource followed by a staff member, with the description its
 * conversion uses. The base template receives that description as a parameter and draws on its two
 * reference lists and its copy of plain values.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/familles/RelationPersonnelRessource.h"

#include <cstdint>

// "RELATIONPERSONNELRESSOURCE": a resource a staff member follows, of any genre.
struct TypeNetRelationPersonnelRessource {
    uint32_t Ident;
    uint32_t IdentPersonnel;
    TypeGenreRessource GenreRessource;
    // Has a meaning only together with GenreRessource: the same identifier under two genres names
    // two different resources.
    uint32_t IdentRessource;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPersonnelRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPersonnel), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource))

struct TDescriptionNetRelationPersonnelRessource {
    static const TReferenceVuz<TypeRelationPersonnelRessource, TypeNetRelationPersonnelRessource>
        References[1];
    static const TReferenceGenreVuz<TypeRelationPersonnelRessource,
                                    TypeNetRelationPersonnelRessource>
        Genres[1];
    // Only the genre is copied as it is, in either direction; the staff member and the resource
    // have to be translated through References and Genres.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
    }
};

class TNetRelationPersonnelRessource
    : public TNetRelationGenreVuz<TypeRelationPersonnelRessource, TypeNetRelationPersonnelRessource,
                                  TDescriptionNetRelationPersonnelRessource> {
    TAV_CLASSE(TNetRelationPersonnelRessource, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20.
struct TInstanciateurRelationPersonnelRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
