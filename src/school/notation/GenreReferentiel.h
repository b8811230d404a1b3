#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a competence referential is: a competence pillar or a subject family.
enum TypeGenreReferentiel : uint8_t { GR_PilierDeCompetence, GR_Metamatiere };
TAV_INFO_TYPE_ENUMERATION(TypeGenreReferentiel, u"GR_PilierDeCompetence", u"GR_Metamatiere")

// A referential: its kind and its row in the table of that kind. Every pillar sorts before
// every subject family, then by number.
struct TypeReferentiel {
    TypeGenreReferentiel Genre = GR_PilierDeCompetence;
    uint32_t Numero = 0;

    static TypeReferentiel Create(TypeGenreReferentiel AGenre, uint32_t ANumero) {
        return TypeReferentiel{AGenre, ANumero};
    }
    friend bool operator==(const TypeReferentiel &A, const TypeReferentiel &B) {
        return A.Genre == B.Genre && A.Numero == B.Numero;
    }
    friend bool operator<(const TypeReferentiel &A, const TypeReferentiel &B) {
        return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
    }
};

// A referential at a competence level: the level first, then the referential.
struct TypeReferentielEtendu {
    TypeReferentiel Referentiel;
    uint32_t NumeroPalier = 0;

    static TypeReferentielEtendu Create(uint32_t ANumeroPalier, TypeGenreReferentiel AGenreRef,
                                        uint32_t ANumeroRef) {
        return TypeReferentielEtendu{TypeReferentiel::Create(AGenreRef, ANumeroRef), ANumeroPalier};
    }
    static TypeReferentielEtendu Create(uint32_t ANumeroPalier,
                                        const TypeReferentiel &AReferentiel) {
        return TypeReferentielEtendu{AReferentiel, ANumeroPalier};
    }
    friend bool operator==(const TypeReferentielEtendu &A, const TypeReferentielEtendu &B) {
        return A.NumeroPalier == B.NumeroPalier && A.Referentiel == B.Referentiel;
    }
    friend bool operator<(const TypeReferentielEtendu &A, const TypeReferentielEtendu &B) {
        return A.NumeroPalier != B.NumeroPalier ? A.NumeroPalier < B.NumeroPalier
                                                : A.Referentiel < B.Referentiel;
    }
};

// -1, 0 or 1 by the order above.
template <class T> int32_t ComparerParOrdre(const T &A, const T &B) {
    return A == B ? 0 : (A < B ? -1 : 1);
}
struct TCompareTypeReferentiel {
    static int32_t Compare(const TypeReferentiel &A, const TypeReferentiel &B) {
        return ComparerParOrdre(A, B);
    }
};
struct TCompareTypeReferentielEtendu {
    static int32_t Compare(const TypeReferentielEtendu &A, const TypeReferentielEtendu &B) {
        return ComparerParOrdre(A, B);
    }
};

// Sorted by the records' own order.
using TypeEnsembleReferentiel = TypeEnsemble<TypeReferentiel>;
using TypeEnsembleReferentielEtendu = TypeEnsemble<TypeReferentielEtendu>;
