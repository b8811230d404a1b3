/*
 * Does set arithmetic on selections of resources, kept as one set of numbers per genre. Union,
 * difference and counting loop over the genre ordinals and touch just the genres in the mask they
 * are given; the variants without a mask pass the full one. The total count also decides whether a
 * selection comes down to a single resource. The enumerator flattens the sets into one series of
 * pairs.
 */
#include "school/cours/ListesRessources.h"

namespace {
constexpr TypeGenresRessource TousGenres = TypeGenresRessource::Plein();
}

void InitialiserEnsemblesParGenreRessource(TypeEnsemblesRessources &AEnsembles) {
    for (TypeEnsembleCardinal &e : AEnsembles) e.Clear();
}

void InitialiserListesParGenreRessource(TypeListesRessources &AListes) {
    for (TypeListeCardinal &l : AListes) l.Clear();
}

int32_t NombreTotalDansEnsemblesParGenre(const TypeEnsemblesRessources &AEnsembles) {
    return NombreDansEnsemblesParGenreRessource(AEnsembles, TousGenres);
}

// A number counts once for each genre that holds it: {3, 7} under one genre and {3} under another
// give 3.
int32_t NombreDansEnsemblesParGenreRessource(const TypeEnsemblesRessources &AEnsembles,
                                             TypeGenresRessource AGenres) {
    int32_t n = 0;
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (AGenres.Contient(TypeGenreRessource(g))) n += AEnsembles[g].Count();
    return n;
}

void AjouterRessourceAuxEnsembles(TypeEnsemblesRessources &AEnsembles,
                                  const TypeGenreRessourceEtNumero &ARessource) {
    AEnsembles[ARessource.Genre].Add(ARessource.Numero);
}

void AjouterRessourcesAuxEnsembles(TypeEnsemblesRessources &AEnsembles,
                                   std::span<const TypeGenreRessourceEtNumero> ARessources) {
    for (const TypeGenreRessourceEtNumero &r : ARessources)
        AjouterRessourceAuxEnsembles(AEnsembles, r);
}

void EnleverRessourcesDesEnsembles(TypeEnsemblesRessources &AEnsembles,
                                   std::span<const TypeGenreRessourceEtNumero> ARessources) {
    for (const TypeGenreRessourceEtNumero &r : ARessources) AEnsembles[r.Genre].Remove(r.Numero);
}

void AjouterEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                              const TypeEnsemblesRessources &AAutres, TypeGenresRessource AGenres) {
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (AGenres.Contient(TypeGenreRessource(g))) AEnsembles[g].Add(AAutres[g]);
}

void ToutesRessourcesDesEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                                          const TypeEnsemblesRessources &AAutres) {
    AjouterEnsemblesParGenre(AEnsembles, AAutres, TousGenres);
}

void EnleverEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                              const TypeEnsemblesRessources &AAutres, TypeGenresRessource AGenres) {
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (AGenres.Contient(TypeGenreRessource(g))) AEnsembles[g].Remove(AAutres[g]);
}

void EnleverTousEnsemblesParGenre(TypeEnsemblesRessources &AEnsembles,
                                  const TypeEnsemblesRessources &AAutres) {
    EnleverEnsemblesParGenre(AEnsembles, AAutres, TousGenres);
}

TypeGenresRessource GenresNonVides(const TypeEnsemblesRessources &AEnsembles) {
    TypeGenresRessource r;
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (!AEnsembles[g].IsEmpty()) r.Inclure(TypeGenreRessource(g));
    return r;
}

bool RessourceUnique(const TypeEnsemblesRessources &AEnsembles, TypeGenreRessource &AGenre,
                     uint32_t &ANumero) {
    // The outputs get their failure values before the count is tested, so the early return leaves
    // them defined.
    AGenre = TypeGenreRessource::Professeur;
    ANumero = 0;
    if (NombreTotalDansEnsemblesParGenre(AEnsembles) != 1) return false;
    // A total of one means that a single genre is not empty, so the loop needs no break and item 0
    // is the only number.
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (!AEnsembles[g].IsEmpty()) {
            AGenre = TypeGenreRessource(g);
            ANumero = AEnsembles[g][0];
        }
    return true;
}

TypeTableauNumerosRessourcesParGenre
NumerosDesEnsemblesParGenre(const TypeEnsemblesRessources &AEnsembles) {
    TypeTableauNumerosRessourcesParGenre r;
    for (int g = 0; g < NombreGenresRessource; ++g) r[size_t(g)] = AEnsembles[g].Items();
    return r;
}

void TypeEnumEnsembleRessources::Init(const TypeEnsemblesRessources &AEnsembles) {
    FEns = AEnsembles;
    FGenre = TypeGenreRessource::Professeur;
    // One before the first number, because MoveNext advances before it tests. GetCurrent may be
    // called only after MoveNext has returned true.
    FIdx = -1;
}

bool TypeEnumEnsembleRessources::MoveNext() {
    ++FIdx;
    // Moves from a set that is empty or used up to item 0 of the next one. Stopping at Materiel,
    // the last genre, keeps FGenre inside the array. With {4, 9} in the first genre, nothing in
    // the second, {2} in the third and the rest empty, the walk gives 4, 9, 2 and then false.
    while (FGenre < TypeGenreRessource::Materiel && FIdx >= FEns[FGenre].Count()) {
        FIdx = 0;
        FGenre = TypeGenreRessource(int(FGenre) + 1);
    }
    return FIdx < FEns[FGenre].Count();
}
