#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "school/types/GenreRessource.h"

#include <array>
#include <cstdint>
#include <span>

// One value per resource genre, indexed by the genre: eleven entries, Professeur to Materiel.
template <class T> struct TParGenreRessource : std::array<T, NombreGenresRessource> {
    using std::array<T, NombreGenresRessource>::operator[];
    T &operator[](TypeGenreRessource AGenre) { return (*this)[size_t(AGenre)]; }
    const T &operator[](TypeGenreRessource AGenre) const { return (*this)[size_t(AGenre)]; }
};

// Per genre, the numbers of a selection: sorted sets, or lists keeping order and duplicates.
using TypeEnsemblesRessources = TParGenreRessource<TypeEnsembleCardinal>;
using TypeListesRessources = TParGenreRessource<TypeListeCardinal>;

void InitialiserEnsemblesParGenreRessource(TypeEnsemblesRessources &AEnsembles);
void InitialiserListesParGenreRessource(TypeListesRessources &AListes);

int32_t NombreTotalDansEnsemblesParGenre(const TypeEnsemblesRessources &AEnsembles);
int32_t NombreDansEnsemblesParGenreRessource(const TypeEnsemblesRessources &AEnsembles,
                                             TypeGenresRessource AGenres);

void AjouterRessourceAuxEnsembles(TypeEnsemblesRessources &AEnsembles,
                                  const TypeGenreRessourceEtNumero &ARessource);
void AjouterRessourcesAuxEnsembles(TypeEnsemblesRessources &AEnsembles,
                                   std::span<const TypeGenreRessourceEtNumero> ARessources);
void EnleverRessourcesDesEnsembles(TypeEnsemblesRessources &AEnsembles,
                                   std::span<const TypeGenreRessourceEtNumero> ARessources);

// Union, respectively difference, genre by genre over AGenres (all genres without them).
void AjouterEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                              const TypeEnsemblesRessources &AAutres, TypeGenresRessource AGenres);
void ToutesRessourcesDesEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                                          const TypeEnsemblesRessources &AAutres);
void EnleverEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                              const TypeEnsemblesRessources &AAutres, TypeGenresRessource AGenres);
void EnleverTousEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                                  const TypeEnsemblesRessources &AAutres);

TypeGenresRessource GenresNonVides(const TypeEnsemblesRessources &AEnsembles);

// The group tables' names for the whole-array operations; the source comes first.
inline void ViderEnsemblesParGenreRessource(TypeEnsemblesRessources &AEnsembles) {
    InitialiserEnsemblesParGenreRessource(AEnsembles);
}
inline void CopierEnsemblesParGenreRessource(const TypeEnsemblesRessources &ASource,
                                             TypeEnsemblesRessources &ADestination) {
    ADestination = ASource;
}
inline void AjouterEnsemblesParGenreRessource(const TypeEnsemblesRessources &ASource,
                                              TypeEnsemblesRessources &ADestination) {
    ToutesRessourcesDesEnsemblesParGenre(ADestination, ASource);
}
inline void EnleverEnsemblesParGenreRessource(const TypeEnsemblesRessources &ASource,
                                              TypeEnsemblesRessources &ADestination) {
    EnleverTousEnsemblesParGenre(ADestination, ASource);
}
// The same numbers in every genre.
inline bool EnsemblesParGenreRessourceEgaux(const TypeEnsemblesRessources &A,
                                            const TypeEnsemblesRessources &B) {
    return A == B;
}

// True with the genre and number when the sets hold exactly one number in all; otherwise
// false with Professeur and 0.
bool RessourceUnique(const TypeEnsemblesRessources &AEnsembles, TypeGenreRessource &AGenre,
                     uint32_t &ANumero);

// Per genre, a copy of the set's numbers, ascending.
TypeTableauNumerosRessourcesParGenre
NumerosDesEnsemblesParGenre(const TypeEnsemblesRessources &AEnsembles);

// Every (genre, number) pair, genre by genre, numbers ascending, empty genres skipped. It
// walks its own copy of the sets, so a change of the caller's sets after it was made does
// not change the walk.
class TypeEnumEnsembleRessources {
public:
    TypeEnumEnsembleRessources() { Init({}); }
    explicit TypeEnumEnsembleRessources(const TypeEnsemblesRessources &AEnsembles) {
        Init(AEnsembles);
    }
    static TypeEnumEnsembleRessources Create(const TypeEnsemblesRessources &AEnsembles) {
        return TypeEnumEnsembleRessources(AEnsembles);
    }
    void Init(const TypeEnsemblesRessources &AEnsembles);

    TypeEnumEnsembleRessources GetEnumerator() const { return *this; }
    bool MoveNext();
    TypeGenreRessourceEtNumero GetCurrent() const { return {FGenre, FEns[FGenre][FIdx]}; }

    // Range-for over the pairs.
    struct TFin {};
    struct TIterateur {
        TypeEnumEnsembleRessources *FEnum;
        bool FValide;
        TypeGenreRessourceEtNumero operator*() const { return FEnum->GetCurrent(); }
        TIterateur &operator++() {
            FValide = FEnum->MoveNext();
            return *this;
        }
        bool operator!=(TFin) const { return FValide; }
    };
    TIterateur begin() { return {this, MoveNext()}; }
    TFin end() const { return {}; }

private:
    TypeEnsemblesRessources FEns;
    TypeGenreRessource FGenre = TypeGenreRessource::Professeur;
    int32_t FIdx = -1;
};

inline TypeEnumEnsembleRessources
EnumererEnsemblesRessources(const TypeEnsemblesRessources &AEnsembles) {
    return TypeEnumEnsembleRessources(AEnsembles);
}
