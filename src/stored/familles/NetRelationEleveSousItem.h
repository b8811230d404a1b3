/*
 * Describes the stored form of a pupil's level in a sub-item, with its dates and its author. The
 * author is a pair, a genre and an identifier, which is why the net class derives from
 * TNetRelationGenreVuz.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/familles/RelationEleveSousItem.h"

#include <cstdint>

// "RELATIONELEVESOUSITEM": a pupil's level in a sub-item and who assessed it (the administration:
// nobody).
struct TypeNetRelationEleveSousItem {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSousItem;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime Date;
    TDateTime DateVerrou;
    TypeGenreIndividuAuteur GenreIndividu;
    // Has a meaning only together with GenreIndividu: the same number under two genres refers to
    // rows of two tables.
    uint32_t IdentIndividu;
};
// Follows the declared order of the record, the genre before the identifier that depends on it.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveSousItem, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentSousItem), TAV_CHAMP(IdentRelationElevePilier),
                             TAV_CHAMP(IdentNiveauDAcquisition), TAV_CHAMP(Date),
                             TAV_CHAMP(DateVerrou), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu))

struct TDescriptionNetRelationEleveSousItem {
    static const TReferenceVuz<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem>
        References[4];
    static const TReferenceGenreVuz<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Date = ADe.Date;
        AVers.DateVerrou = ADe.DateVerrou;
        // The genre is copied as a plain value, while IdentIndividu is left to Genres. Without
        // this line the author's identifier would be matched against the wrong genre.
        AVers.GenreIndividu = ADe.GenreIndividu;
    }
};

class TNetRelationEleveSousItem
    : public TNetRelationGenreVuz<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem,
                                  TDescriptionNetRelationEleveSousItem> {
    TAV_CLASSE(TNetRelationEleveSousItem, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20, school-management bases
// from 12.
struct TInstanciateurRelationEleveSousItem {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
