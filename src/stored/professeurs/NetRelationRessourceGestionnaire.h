/*
 * Declares the stored form of a link between a resource and its manager. Each end is a genre and
 * an ident, and the genre decides which table the ident belongs to. The description supplies both
 * ends and the copy of the genres, and the base template adds the late handling of groups.
 */
#pragma once

#include "stored/professeurs/RelationGroupeDiffereeVuz.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/professeurs/RelationRessourceGestionnaire.h"

#include <cstdint>

// "RELATIONRESSOURCEGESTIONNAIRE": who manages a resource: a resource and an individual, each of
// any genre (a group, stored later, once the groups are read).
struct TypeNetRelationRessourceGestionnaire {
    uint32_t Ident;
    // Means nothing apart from the ident that follows: the same ident 12 can exist under two
    // genres.
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    TypeGenreIndividuAuteur GenreGestionnaire;
    uint32_t IdentGestionnaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRessourceGestionnaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(GenreGestionnaire), TAV_CHAMP(IdentGestionnaire))

struct TDescriptionNetRelationRessourceGestionnaire {
    static const TReferenceGenreVuz<TypeRelationRessourceGestionnaire,
                                    TypeNetRelationRessourceGestionnaire>
        Genres[2];
    // Copies the genres only. The array's entries take the genre from the in-memory record, so on
    // reading it has to be there before an ident can be matched to its table.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
        AVers.GenreGestionnaire = ADe.GenreGestionnaire;
    }
};

// The last two template arguments point the base at the resource's genre and ident; the manager's
// pair is not passed.
class TNetRelationRessourceGestionnaire
    : public TNetRelationGroupeDiffereeVuz<TypeRelationRessourceGestionnaire,
                                           TypeNetRelationRessourceGestionnaire,
                                           TDescriptionNetRelationRessourceGestionnaire,
                                           &TypeNetRelationRessourceGestionnaire::GenreRessource,
                                           &TypeNetRelationRessourceGestionnaire::IdentRessource> {
    TAV_CLASSE(TNetRelationRessourceGestionnaire, TNetViVur)
public:
    using TNetRelationGroupeDiffereeVuz::TNetRelationGroupeDiffereeVuz;
};

// Stored from 27.
struct TInstanciateurRelationRessourceGestionnaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
