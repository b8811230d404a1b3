/*
 * Declares the stored membership of a pupil in a resource, with the description that the generic
 * table uses to convert it. The fields fall into three groups: a reference to a fixed table, a
 * reference whose table is chosen by the genre, and plain values. The genre belongs to the plain
 * values, yet the resource cannot be resolved without it.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/classes/RelationRessourceEleve.h"

#include <cstdint>

// "RELATIONRESSOURCEELEVE": a pupil's membership of a resource of any genre, between two dates.
struct TypeNetRelationRessourceEleve {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    // Has no meaning on its own: GenreRessource tells which table the identifier belongs to, so
    // the two fields have to change together.
    uint32_t IdentRessource;
    uint32_t IdentEleve;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRessourceEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(DateDebut), TAV_CHAMP(DateFin))

struct TDescriptionNetRelationRessourceEleve {
    static const TReferenceVuz<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve>
        References[1];
    static const TReferenceGenreVuz<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // Copied as a plain value, but the Genres entry takes the genre from the working record to
        // choose the table of the resource. Leaving this line out would make a row read resolve
        // its resource under the wrong genre.
        AVers.GenreRessource = ADe.GenreRessource;
        AVers.DateDebut = ADe.DateDebut;
        AVers.DateFin = ADe.DateFin;
    }
};

class TNetRelationRessourceEleve
    : public TNetRelationGenreVuz<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve,
                                  TDescriptionNetRelationRessourceEleve> {
    TAV_CLASSE(TNetRelationRessourceEleve, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but Dizudo bases below 20.
struct TInstanciateurRelationRessourceEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
