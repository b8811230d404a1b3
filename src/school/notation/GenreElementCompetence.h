/*
 * Identifies a node of the competence tree by its kind and number, and gives such pairs one total
 * order so that they can be kept in sorted sets. The comparison class used by the set type is
 * built on the two operators of the pair, so a change to either operator changes what the sets
 * hold and how they are walked.
 */
#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kinds of node of the competence tree, root first.
enum TypeGenreElementCompetence : uint8_t {
    tGEC_Palier,
    tGEC_Pilier,
    tGEC_ElementPilier,
    tGEC_Competence,
    tGEC_SousItem
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreElementCompetence, u"tGEC_Palier", u"tGEC_Pilier",
                          u"tGEC_ElementPilier", u"tGEC_Competence", u"tGEC_SousItem")

// One node of the tree: by kind in the enumeration's order, then by number.
struct TypeGenreElementCompetenceEtNumero {
    TypeGenreElementCompetence Genre = tGEC_Palier;
    uint32_t Numero = 0;

    static TypeGenreElementCompetenceEtNumero Create(TypeGenreElementCompetence AGenre,
                                                     uint32_t ANumero) {
        return TypeGenreElementCompetenceEtNumero{AGenre, ANumero};
    }
    friend bool operator==(const TypeGenreElementCompetenceEtNumero &A,
                           const TypeGenreElementCompetenceEtNumero &B) {
        return A.Genre == B.Genre && A.Numero == B.Numero;
    }
    friend bool operator<(const TypeGenreElementCompetenceEtNumero &A,
                          const TypeGenreElementCompetenceEtNumero &B) {
        // The number decides only between nodes of one kind: (tGEC_Pilier, 9) comes before
        // (tGEC_Competence, 2), yet (tGEC_Competence, 2) comes before (tGEC_Competence, 7).
        return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
    }
};

// The order of the nodes' sets.
struct TCompareTypeGenreEltCompetenceEtNumero {
    static int32_t Compare(const TypeGenreElementCompetenceEtNumero &A,
                           const TypeGenreElementCompetenceEtNumero &B) {
        // Gives 0 exactly when kind and number both match, so a competence 4 and a sub-item 4
        // remain two distinct nodes.
        return A == B ? 0 : (A < B ? -1 : 1);
    }
    static int32_t Comparer(const TypeGenreElementCompetenceEtNumero &A,
                            const TypeGenreElementCompetenceEtNumero &B) {
        return Compare(A, B);
    }
    static bool Egal(const TypeGenreElementCompetenceEtNumero &A,
                     const TypeGenreElementCompetenceEtNumero &B) {
        return A == B;
    }
};

using TypeEnsembleGenreElementCompetenceEtNumero =
    TypeEnsemble<TypeGenreElementCompetenceEtNumero, TCompareTypeGenreEltCompetenceEtNumero>;
