/*
 * Describes a relation with one fixed end and one end whose table depends on a genre. The record
 * stores the genre beside the id. CopierValeurs moves the genre, and the two reference arrays deal
 * with the ids.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/enseignements/RelationIManuelRessource.h"

#include <cstdint>

// "RELATIONIMANUELRESSOURCE": a class or a group a digital textbook is meant for.
struct TypeNetRelationIManuelRessource {
    uint32_t Ident;
    uint32_t IdentIManuel;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIManuelRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentIManuel), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource))

struct TDescriptionNetRelationIManuelRessource {
    static const TReferenceVuz<TypeRelationIManuelRessource, TypeNetRelationIManuelRessource>
        References[1];
    static const TReferenceGenreVuz<TypeRelationIManuelRessource, TypeNetRelationIManuelRessource>
        Genres[1];
    // The genre is the sole plain value of this relation. Without this copy the article's genre
    // would not follow the record, and IdentRessource could be matched against the wrong table.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
    }
};

class TNetRelationIManuelRessource
    : public TNetRelationGenreVuz<TypeRelationIManuelRessource, TypeNetRelationIManuelRessource,
                                  TDescriptionNetRelationIManuelRessource> {
    TAV_CLASSE(TNetRelationIManuelRessource, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 23.
struct TInstanciateurRelationIManuelRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
