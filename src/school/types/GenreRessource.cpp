/*
 * Regroups resource numbers between three forms: a flat list of genre and number pairs, a table
 * with one array per genre, and a record with a field for seven of the eleven genres. The
 * pair-list constructor fills a table, passes it through the table constructor and then records in
 * Permutation where each pair went. The way back goes through the table again and reads
 * Permutation to restore the order of the list. ChampsParGenre drives both directions, so a genre
 * given a field must also be entered there. The remaining functions convert or compare genres and
 * maintain the domain held for each resource.
 */
#include "school/types/GenreRessource.h"

#include "core/socle/Exceptions.h"

namespace {

using enum TypeGenreRessource;

// The seven genres that have a field, with the field.
constexpr std::array<
    std::pair<TypeGenreRessource, TCardinalDynArray TypeRecNumerosRessourcesParGenre::*>, 7>
    ChampsParGenre{{{Professeur, &TypeRecNumerosRessourcesParGenre::NumerosProfesseur},
                    {Groupe, &TypeRecNumerosRessourcesParGenre::NumerosGroupe},
                    {Classe, &TypeRecNumerosRessourcesParGenre::NumerosClasse},
                    {PartieDivision, &TypeRecNumerosRessourcesParGenre::NumerosPartieDivision},
                    {Salle, &TypeRecNumerosRessourcesParGenre::NumerosSalle},
                    {Personnel, &TypeRecNumerosRessourcesParGenre::NumerosPersonnel},
                    {Materiel, &TypeRecNumerosRessourcesParGenre::NumerosMateriel}}};

// Guards the unchecked indexing of the table: an ordinal of 11 or more raises here instead of
// reading past its end.
size_t IndiceGenre(TypeGenreRessource AGenre) {
    const size_t g = size_t(AGenre);
    if (g >= size_t(NombreGenresRessource)) LeverErreurEtendue();
    return g;
}

} // namespace

TypeRecNumerosRessourcesParGenre::TypeRecNumerosRessourcesParGenre(
    const TypeTableauNumerosRessourcesParGenre &ATableau) {
    for (const auto &[genre, champ] : ChampsParGenre) this->*champ = ATableau[size_t(genre)];
}

TypeRecNumerosRessourcesParGenre::TypeRecNumerosRessourcesParGenre(
    std::span<const TypeGenreRessourceEtNumero> APaires) {
    TypeTableauNumerosRessourcesParGenre tableau;
    TGenreRessourceEtIndiceDynArray permutation;
    permutation.reserve(qsizetype(APaires.size()));
    for (const TypeGenreRessourceEtNumero &p : APaires) {
        TCardinalDynArray &numeros = tableau[IndiceGenre(p.Genre)];
        // The size is read before the append, so it is the position the number is about to take.
        // The pairs (Salle, 7), (Classe, 3), (Salle, 9) give the entries (Salle, 0), (Classe, 0),
        // (Salle, 1).
        permutation.append({p.Genre, int32_t(numeros.size())});
        numeros.append(p.Numero);
    }
    *this = TypeRecNumerosRessourcesParGenre(tableau);
    // Must follow the assignment above, which replaces the whole record and leaves Permutation
    // empty.
    Permutation = permutation;
}

TypeRecNumerosRessourcesParGenre::operator TypeTableauNumerosRessourcesParGenre() const {
    TypeTableauNumerosRessourcesParGenre r;
    for (const auto &[genre, champ] : ChampsParGenre) r[size_t(genre)] = this->*champ;
    return r;
}

TypeRecNumerosRessourcesParGenre::operator TGenreRessourceEtNumeroDynArray() const {
    const TypeTableauNumerosRessourcesParGenre tableau(*this);
    qsizetype n = 0;
    for (const TCardinalDynArray &a : tableau) n += a.size();
    // The total covers the seven genres with a field, the other arrays being empty. Permutation
    // entries past that total are not read.
    if (Permutation.size() < n) LeverErreurEtendue();
    TGenreRessourceEtNumeroDynArray r;
    r.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const TypeGenreRessourceEtIndice &p = Permutation.at(i);
        const TCardinalDynArray &numeros = tableau[IndiceGenre(p.Genre)];
        if (p.Indice < 0 || p.Indice >= numeros.size()) LeverErreurEtendue();
        r.append({p.Genre, numeros.at(p.Indice)});
    }
    return r;
}

TGenreRessourceEtNumeroDynArray GenreRessourceEtNumeros(TypeGenreRessource AGenre,
                                                        std::span<const uint32_t> ANumeros) {
    TGenreRessourceEtNumeroDynArray r;
    r.reserve(qsizetype(ANumeros.size()));
    for (uint32_t n : ANumeros) r.append({AGenre, n});
    return r;
}

// The ordinal is carried over unchanged, so both enumerations must keep the same order for the
// first eleven values.
TypeGenreRessourceEx GenreRessourceExDeGenre(TypeGenreRessource AGenre) {
    const uint8_t g = uint8_t(AGenre);
    return g < NombreGenresRessource ? TypeGenreRessourceEx(g) : InvalideEx;
}

TypeGenreRessource GenreRessourceDeGenreEx(TypeGenreRessourceEx AGenreEx) {
    const uint8_t g = uint8_t(AGenreEx);
    // A caller cannot tell this fallback from a real Professeur.
    return g < NombreGenresRessource ? TypeGenreRessource(g) : Professeur;
}

bool GenresRessourceNonComparables(TypeGenreRessource AGenre1, TypeGenreRessource AGenre2) {
    // Groups, classes and class parts count as one family: Groupe against Classe gives false,
    // Salle against Classe gives true.
    auto classe = [](TypeGenreRessource g) {
        return g == Groupe || g == Classe || g == PartieDivision;
    };
    switch (AGenre1) {
    case Professeur:
    case Salle:
    case Personnel:
    case Materiel: return AGenre2 != AGenre1;
    case Groupe:
    case Classe:
    case PartieDivision: return !classe(AGenre2);
    default: return true;
    }
}

void TDomaineParRessource::Ajouter(const TypeGenreRessourceEtNumero &ARessource,
                                   TypeDomaine ADomaine) {
    (*this)[ARessource].AjouterDomaine(ADomaine);
}

void TDomaineParRessource::Enlever(const TypeGenreRessourceEtNumero &ARessource,
                                   TypeDomaine ADomaine) {
    // A lookup with find, since operator[] would insert an absent resource.
    const auto it = find(ARessource);
    if (it == end()) return;
    it->EnleverDomaine(ADomaine);
    if (it->EstVide()) erase(it);
}
