#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/conteneurs/Liste.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// Sorted sets and lists of (genre, number) pairs, in the pairs' order.
using TypeEnsembleGenreRessourceEtNumero = TypeEnsemble<TypeGenreRessourceEtNumero>;
using TypeListeGenreRessourceEtNumero = TypeListe<TypeGenreRessourceEtNumero>;
extern template class TypeEnsemble<TypeGenreRessourceEtNumero>;
extern template class TypeListe<TypeGenreRessourceEtNumero>;

// The equality and hash of sets of pairs as dictionary keys.
class TComparateurEnsembleRessources : public TClasseNonInstanciable {
public:
    static bool Equals(const TypeEnsembleGenreRessourceEtNumero &A,
                       const TypeEnsembleGenreRessourceEtNumero &B) {
        return A == B;
    }
    // 32-bit FNV-1a over, for each pair in order, the genre byte and the three low bytes
    // of the number (its top byte does not enter the hash).
    static uint32_t GetHashCode(const TypeEnsembleGenreRessourceEtNumero &AEnsemble);
};

inline size_t qHash(const TypeEnsembleGenreRessourceEtNumero &AEnsemble, size_t ASeed = 0) {
    return ::qHash(TComparateurEnsembleRessources::GetHashCode(AEnsemble), ASeed);
}
