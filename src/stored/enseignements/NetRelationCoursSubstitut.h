/*
 * Declares two stored layouts of one relation that end in the same article type. For the current
 * layout, CopierValeurs moves the plain values and the genre, while References and Genres turn ids
 * into row numbers. The older layout has its own record, description and table class, and its
 * CopierValeurs goes from record to article. Instancier chooses between the two table classes when
 * the table is created.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/enseignements/RelationCoursSubstitut.h"

#include <cstdint>

// "RELATIONCOURSSUBSTITUT": a substitute of a course over some weeks, and who set it, in the table
// of its genre (0: nobody; the administration has no table).
struct TypeNetRelationCoursSubstitut {
    uint32_t Ident;
    uint32_t IdentCoursNormal;
    uint32_t IdentCoursSubstitut;
    TypeDomaine Domaine;
    double DateAuteur;
    TypeGenreIndividuAuteur GenreAuteur;
    // This id means nothing without GenreAuteur: the same number can stand for different people in
    // different tables, so the two fields have to change together.
    uint32_t IdentAuteur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCoursSubstitut, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCoursNormal), TAV_CHAMP(IdentCoursSubstitut),
                             TAV_CHAMP(Domaine), TAV_CHAMP(DateAuteur), TAV_CHAMP(GenreAuteur),
                             TAV_CHAMP(IdentAuteur))

struct TDescriptionNetRelationCoursSubstitut {
    static const TReferenceVuz<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut>
        References[2];
    // Kept apart from References because the target table is not fixed; it is worked out from the
    // genre for each relation.
    static const TReferenceGenreVuz<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut>
        Genres[1];
    // Both types are template parameters and the field names match, so the same body can copy from
    // record to article or from article to record. A value added to the record needs a line here
    // too.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Domaine = ADe.Domaine;
        AVers.DateAuteur = ADe.DateAuteur;
        // The author's number is left out on purpose: it is an id on one side and a row number on
        // the other, so it goes through Genres.
        AVers.GenreAuteur = ADe.GenreAuteur;
    }
};

class TNetRelationCoursSubstitut
    : public TNetRelationGenreVuz<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut,
                                  TDescriptionNetRelationCoursSubstitut> {
    TAV_CLASSE(TNetRelationCoursSubstitut, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 26: no author (a user, unknown).
struct TypeNetRelationCoursSubstitutAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentCoursNormal;
    uint32_t IdentCoursSubstitut;
    TypeDomaine Domaine;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCoursSubstitutAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCoursNormal), TAV_CHAMP(IdentCoursSubstitut),
                             TAV_CHAMP(Domaine))

struct TDescriptionNetRelationCoursSubstitutAvant26_0_0 {
    static const TReferenceVuz<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitutAvant26_0_0>
        References[2];
    // Takes fixed types, from record to article, because the missing author fields have to be made
    // up.
    static void CopierValeurs(const TypeNetRelationCoursSubstitutAvant26_0_0 &ADe,
                              TypeRelationCoursSubstitut &AVers);
};

class TNetRelationCoursSubstitutAvant26_0_0
    : public TNetRelationGenreAncienneVuz<TypeRelationCoursSubstitut,
                                          TypeNetRelationCoursSubstitutAvant26_0_0,
                                          TDescriptionNetRelationCoursSubstitutAvant26_0_0> {
    TAV_CLASSE(TNetRelationCoursSubstitutAvant26_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored in every base but common bases from 20, school-management bases from 8.0.1.
struct TInstanciateurRelationCoursSubstitut {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
