/*
 * Defines the four stored layouts of an entered average and the classes that read them into one
 * record type. Two macros hold the fields common to all the layouts, and each struct adds its own
 * after them. A description per layout pairs reference tables for the identifiers with
 * CopierValeurs for the plain values. The current network class works in both directions, while
 * the three older ones share a description template that only reads.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/MoyenneEleveSaisie.h"

#include <cstdint>

// "MOYENNEELEVESAISIE": an average entered for a pupil in a marking period (both required),
// for a service or an exam discipline (through the table of its genre, required), by the
// administration (nobody), a member of staff or a teacher (through the table of the genre).

#define TAV_CHAMPS_MOYENNE_SAISIE_COMMUNS(TNote)                                                   \
    uint32_t Ident;                                                                                \
    uint32_t IdentEleve;                                                                           \
    uint32_t IdentPeriode;                                                                         \
    TypeGenreStructureNotation GenreStructureNotation;                                             \
    uint32_t IdentStructureNotation;                                                               \
    TNote ValeurDeliberee;                                                                         \
    TNote ValeurProposee;                                                                          \
    TypeGenreIndividuAuteur GenreIndividu;                                                         \
    uint32_t IdentIndividu;
// Names the fields of the macro above in the same order. The two lists are kept in step by hand: a
// common field added to one has to be added to the other.
#define TAV_INFO_CHAMPS_MOYENNE_SAISIE_COMMUNS                                                     \
    TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPeriode),                              \
        TAV_CHAMP(GenreStructureNotation), TAV_CHAMP(IdentStructureNotation),                      \
        TAV_CHAMP(ValeurDeliberee), TAV_CHAMP(ValeurProposee), TAV_CHAMP(GenreIndividu),           \
        TAV_CHAMP(IdentIndividu)

// The layout from 2017 on, the one of the four that is also written.
struct TypeNetMoyenneEleveSaisie {
    TAV_CHAMPS_MOYENNE_SAISIE_COMMUNS(TypeNote)
    TypeAvisReligionItalie AvisReligion;
    // Both annotations are optional and point into the same table, XiAnnotation. These names
    // differ slightly from the record's NumeroAnnotationProposee and NumeroAnnotationDeliberee,
    // which is why the pairs are spelled out in the reference table.
    uint32_t IdentAnnotationPropose;
    uint32_t IdentAnnotationDeLibere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMoyenneEleveSaisie, TAV_INFO_CHAMPS_MOYENNE_SAISIE_COMMUNS,
                             TAV_CHAMP(AvisReligion), TAV_CHAMP(IdentAnnotationPropose),
                             TAV_CHAMP(IdentAnnotationDeLibere))

// From 27.0.2 to below 2017: no annotations.
struct TypeNetMoyenneEleveSaisieAvant2017_0_0 {
    // The same common part and the same TypeNote marks as the current layout, so these values are
    // copied without conversion.
    TAV_CHAMPS_MOYENNE_SAISIE_COMMUNS(TypeNote)
    TypeAvisReligionItalie AvisReligion;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMoyenneEleveSaisieAvant2017_0_0,
                             TAV_INFO_CHAMPS_MOYENNE_SAISIE_COMMUNS, TAV_CHAMP(AvisReligion))

// From 26 to below 27.0.2: no opinion on religion either.
struct TypeNetMoyenneEleveSaisieAvant27_0_2 {
    // Nothing beyond the common part; the reader fills in the opinion on religion with
    // tARI_NonPrecise.
    TAV_CHAMPS_MOYENNE_SAISIE_COMMUNS(TypeNote)
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMoyenneEleveSaisieAvant27_0_2,
                             TAV_INFO_CHAMPS_MOYENNE_SAISIE_COMMUNS)

// Below 26: the marks packed in two bytes.
struct TypeNetMoyenneEleveSaisieAvant26_0_0 {
    // The macro's parameter sets the type of ValeurDeliberee and ValeurProposee together; the
    // other common fields keep their types.
    TAV_CHAMPS_MOYENNE_SAISIE_COMMUNS(uint16_t)
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMoyenneEleveSaisieAvant26_0_0,
                             TAV_INFO_CHAMPS_MOYENNE_SAISIE_COMMUNS)

#undef TAV_CHAMPS_MOYENNE_SAISIE_COMMUNS
#undef TAV_INFO_CHAMPS_MOYENNE_SAISIE_COMMUNS

struct TDescriptionNetMoyenneEleveSaisie {
    // Pupil and period, both required, then the two optional annotations.
    static const TReferenceVuz<TypeMoyenneEleveSaisie, TypeNetMoyenneEleveSaisie> References[4];
    // Notation structure and author, whose tables depend on a genre in the row and so cannot be
    // given as plain references.
    static const TReferenceGenreVuz<TypeMoyenneEleveSaisie, TypeNetMoyenneEleveSaisie> Genres[2];
    // The direction follows from the argument types: a stored row first means reading, a record
    // first means writing.
    static void CopierValeurs(const TypeNetMoyenneEleveSaisie &ADe, TypeMoyenneEleveSaisie &AVers);
    static void CopierValeurs(const TypeMoyenneEleveSaisie &ADe, TypeNetMoyenneEleveSaisie &AVers);
};

// An older layout TNet: the annotations keep the values of the record handed in; below 27.0.2
// the opinion on religion is not given, below 26 the marks are unpacked.
template <class TNet> struct TDescriptionNetMoyenneEleveSaisieAncienne {
    // Pupil and period only; with no annotation entry here, nothing resolves or clears the
    // record's annotations.
    static const TReferenceVuz<TypeMoyenneEleveSaisie, TNet> References[2];
    static const TReferenceGenreVuz<TypeMoyenneEleveSaisie, TNet> Genres[2];
    // One body for the three layouts, with the differences settled at compile time by the type of
    // TNet. It is instantiated in the .cpp for those three types.
    static void CopierValeurs(const TNet &ADe, TypeMoyenneEleveSaisie &AVers);
};

// Takes its references and its two-way copy from the description, so a new stored field calls for
// a change there and in the struct, not in this class.
class TNetMoyenneEleveSaisie
    : public TNetRelationGenreVuz<TypeMoyenneEleveSaisie, TypeNetMoyenneEleveSaisie,
                                  TDescriptionNetMoyenneEleveSaisie> {
    TAV_CLASSE(TNetMoyenneEleveSaisie, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The three older classes differ only in the row type they name. Each needs its own class because
// the layout is chosen by passing a class to CreerNetTable.
class TNetMoyenneEleveSaisieAvant2017_0_0
    : public TNetRelationGenreAncienneVuz<
          TypeMoyenneEleveSaisie, TypeNetMoyenneEleveSaisieAvant2017_0_0,
          TDescriptionNetMoyenneEleveSaisieAncienne<TypeNetMoyenneEleveSaisieAvant2017_0_0>> {
    TAV_CLASSE(TNetMoyenneEleveSaisieAvant2017_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

class TNetMoyenneEleveSaisieAvant27_0_2
    : public TNetRelationGenreAncienneVuz<
          TypeMoyenneEleveSaisie, TypeNetMoyenneEleveSaisieAvant27_0_2,
          TDescriptionNetMoyenneEleveSaisieAncienne<TypeNetMoyenneEleveSaisieAvant27_0_2>> {
    TAV_CLASSE(TNetMoyenneEleveSaisieAvant27_0_2, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Its row has the same fields as the layout before 27.0.2, yet it needs a type of its own: the
// type tells CopierValeurs to unpack the marks.
class TNetMoyenneEleveSaisieAvant26_0_0
    : public TNetRelationGenreAncienneVuz<
          TypeMoyenneEleveSaisie, TypeNetMoyenneEleveSaisieAvant26_0_0,
          TDescriptionNetMoyenneEleveSaisieAncienne<TypeNetMoyenneEleveSaisieAvant26_0_0>> {
    TAV_CLASSE(TNetMoyenneEleveSaisieAvant26_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 25 whatever the product.
struct TInstanciateurMoyenneEleveSaisie {
    // ATaille and AOption are handed on to CreerNetTable as they come; the layout depends on the
    // version of ABase alone.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
