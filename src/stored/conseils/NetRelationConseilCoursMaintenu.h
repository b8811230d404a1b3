/*
 * Describes how a link between a class council and a kept course is stored, in three layouts that
 * lead to one row type in memory. Each layout pairs a plain stored struct with a description, and
 * a table class hands both to a generic base. The description holds the two references and a
 * CopierValeurs for the remaining values. The current layout copies its values through one
 * template that fits either direction, while the two older ones only fill the row in memory and
 * give fixed values to what they do not hold.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/conseils/RelationConseilCoursMaintenu.h"

#include <cstdint>

// "RELATIONCONSEILCOURSMAINTENU": a course kept during a class council, with where and how
// long it was before, and whether it is co-teaching.
struct TypeNetRelationConseilCoursMaintenu {
    uint32_t Ident;
    uint32_t IdentConseil;
    uint32_t IdentCoursMaintenu;
    uint32_t AnciennePlace;
    uint32_t AncienneDuree;
    bool EstCoEnseignement;
};
// Names the six fields of the struct in their declared order; a field added to the struct needs
// its entry here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationConseilCoursMaintenu, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentConseil), TAV_CHAMP(IdentCoursMaintenu),
                             TAV_CHAMP(AnciennePlace), TAV_CHAMP(AncienneDuree),
                             TAV_CHAMP(EstCoEnseignement))
// From 27.0.0, below 2017.0.0: no co-teaching flag.
struct TypeNetRelationConseilCoursMaintenuAvant2017_0_0 {
    uint32_t Ident;
    uint32_t IdentConseil;
    uint32_t IdentCoursMaintenu;
    uint32_t AnciennePlace;
    uint32_t AncienneDuree;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationConseilCoursMaintenuAvant2017_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentConseil), TAV_CHAMP(IdentCoursMaintenu),
                             TAV_CHAMP(AnciennePlace), TAV_CHAMP(AncienneDuree))
// Below 27.0.0: the two references alone.
struct TypeNetRelationConseilCoursMaintenuAvant27_0_0 {
    uint32_t Ident;
    uint32_t IdentConseil;
    uint32_t IdentCoursMaintenu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationConseilCoursMaintenuAvant27_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentConseil), TAV_CHAMP(IdentCoursMaintenu))

// The fields each layout lacks.
struct TDescriptionNetRelationConseilCoursMaintenu {
    // One entry for the council and one for the kept course; Ident is the row's own identifier and
    // is no reference.
    static const TReferenceVuz<TypeRelationConseilCoursMaintenu,
                               TypeNetRelationConseilCoursMaintenu>
        References[2];
    // Works by field name, so the same body copies a stored row to the row in memory or the
    // reverse. The identifiers are left out because they need translating through References, not
    // copying.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.AnciennePlace = ADe.AnciennePlace;
        AVers.AncienneDuree = ADe.AncienneDuree;
        AVers.EstCoEnseignement = ADe.EstCoEnseignement;
    }
};
struct TDescriptionNetRelationConseilCoursMaintenuAvant2017_0_0 {
    static const TReferenceVuz<TypeRelationConseilCoursMaintenu,
                               TypeNetRelationConseilCoursMaintenuAvant2017_0_0>
        References[2];
    // One direction only, from the stored row to the row in memory: no copy back to this layout is
    // offered.
    static void CopierValeurs(const TypeNetRelationConseilCoursMaintenuAvant2017_0_0 &ANet,
                              TypeRelationConseilCoursMaintenu &AArticle) {
        AArticle.AnciennePlace = ANet.AnciennePlace;
        AArticle.AncienneDuree = ANet.AncienneDuree;
        // The layout has no such field, so a row read from it counts as ordinary teaching. A
        // version 28 row with place 12 and duration 4 gives 12, 4 and false.
        AArticle.EstCoEnseignement = false;
    }
};
struct TDescriptionNetRelationConseilCoursMaintenuAvant27_0_0 {
    static const TReferenceVuz<TypeRelationConseilCoursMaintenu,
                               TypeNetRelationConseilCoursMaintenuAvant27_0_0>
        References[2];
    // The stored row is left unnamed because it holds nothing but identifiers; all three values
    // are constants.
    static void CopierValeurs(const TypeNetRelationConseilCoursMaintenuAvant27_0_0 &,
                              TypeRelationConseilCoursMaintenu &AArticle) {
        // Once read, this 0 cannot be told from a 0 that a later layout really stored.
        AArticle.AnciennePlace = 0;
        AArticle.AncienneDuree = 0;
        AArticle.EstCoEnseignement = false;
    }
};

class TNetRelationConseilCoursMaintenu
    : public TNetRelationVuz<TypeRelationConseilCoursMaintenu, TypeNetRelationConseilCoursMaintenu,
                             TDescriptionNetRelationConseilCoursMaintenu> {
    TAV_CLASSE(TNetRelationConseilCoursMaintenu, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Built on the base for older layouts, with the same row type as the current table, so code using
// the rows need not know which layout they came from.
class TNetRelationConseilCoursMaintenuAvant2017_0_0
    : public TNetRelationAncienneVuz<TypeRelationConseilCoursMaintenu,
                                     TypeNetRelationConseilCoursMaintenuAvant2017_0_0,
                                     TDescriptionNetRelationConseilCoursMaintenuAvant2017_0_0> {
    TAV_CLASSE(TNetRelationConseilCoursMaintenuAvant2017_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

class TNetRelationConseilCoursMaintenuAvant27_0_0
    : public TNetRelationAncienneVuz<TypeRelationConseilCoursMaintenu,
                                     TypeNetRelationConseilCoursMaintenuAvant27_0_0,
                                     TDescriptionNetRelationConseilCoursMaintenuAvant27_0_0> {
    TAV_CLASSE(TNetRelationConseilCoursMaintenuAvant27_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 24.
struct TInstanciateurRelationConseilCoursMaintenu {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
