/*
 * Declares the stored record for a person named by an observation, and the class that maps it.
 * GenreIndividu plays two parts: it is copied as a value, and it also selects the table in which
 * IdentIndividu is resolved.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/RelationObservationIndividu.h"

#include <cstdint>

// "RELATIONOBSERVATIONINDIVIDU": a member of staff or a teacher an observation names (the
// administration: nobody, 0 whatever the identifier).
struct TypeNetRelationObservationIndividu {
    uint32_t Ident;
    uint32_t IdentObservation;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
};
// Must follow the struct field for field, in the same order, as this list is what describes the
// record's layout.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationObservationIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentObservation), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu))

struct TDescriptionNetRelationObservationIndividu {
    static const TReferenceVuz<TypeRelationObservationIndividu, TypeNetRelationObservationIndividu>
        References[1];
    static const TReferenceGenreVuz<TypeRelationObservationIndividu,
                                    TypeNetRelationObservationIndividu>
        Genres[1];
    // The genre is copied without a test, the administration included, so such a row keeps its
    // genre although its person is 0. IdentIndividu is absent here because its value depends on a
    // table lookup.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreIndividu = ADe.GenreIndividu;
    }
};

class TNetRelationObservationIndividu
    : public TNetRelationGenreVuz<TypeRelationObservationIndividu,
                                  TypeNetRelationObservationIndividu,
                                  TDescriptionNetRelationObservationIndividu> {
    TAV_CLASSE(TNetRelationObservationIndividu, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 22.
struct TInstanciateurRelationObservationIndividu {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
