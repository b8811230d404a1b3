#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/InfoType.h"
#include "school/types/RessourceEx.h"

#include <QHash>
#include <QList>

#include <array>
#include <compare>
#include <cstdint>
#include <span>

// The genre of a resource of the school base; its ordinal is what tables and streams hold.
enum class TypeGenreRessource : uint8_t {
    Professeur,
    Groupe,
    Classe,
    PartieDivision, // a part of a class in one of its partitions
    Salle,
    Eleve,
    Responsable, // parent or guardian
    Personnel,
    Matiere,
    Partition, // a division of a class into parts
    Materiel
};
constexpr int NombreGenresRessource = 11;
TAV_INFO_TYPE_ENUMERATION(TypeGenreRessource, u"Professeur", u"Groupe", u"Classe",
                          u"PartieDivision", u"Salle", u"Eleve", u"Responsable", u"Personnel",
                          u"Matiere", u"Partition", u"Materiel")

using TypeGenresRessource =
    TEnsembleDe<TypeGenreRessource, TypeGenreRessource::Professeur, TypeGenreRessource::Materiel>;

// A resource by its genre and its article number in the genre's table.
struct TypeGenreRessourceEtNumero {
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;

    constexpr TypeGenreRessourceEtNumero() = default;
    constexpr TypeGenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero)
        : Genre(AGenre), Numero(ANumero) {}
    static constexpr TypeGenreRessourceEtNumero Create(TypeGenreRessource AGenre,
                                                       uint32_t ANumero) {
        return {AGenre, ANumero};
    }
    constexpr void Init(TypeGenreRessource AGenre, uint32_t ANumero) { *this = {AGenre, ANumero}; }

    // The genre's ordinal first, then the number, unsigned.
    friend constexpr bool operator==(const TypeGenreRessourceEtNumero &,
                                     const TypeGenreRessourceEtNumero &) = default;
    friend constexpr std::strong_ordering operator<=>(const TypeGenreRessourceEtNumero &,
                                                      const TypeGenreRessourceEtNumero &) = default;
};

// The stored form: the number right after the genre byte, five bytes.
#pragma pack(push, 1)
struct TypeGenreRessourceEtNumeroPacked {
    TypeGenreRessource Genre;
    uint32_t Numero;
};
#pragma pack(pop)
static_assert(sizeof(TypeGenreRessourceEtNumeroPacked) == 5);

using TGenreRessourceEtNumeroDynArray = QList<TypeGenreRessourceEtNumero>;

// A position inside the number array of a genre.
struct TypeGenreRessourceEtIndice {
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    int32_t Indice = 0;
    friend constexpr bool operator==(const TypeGenreRessourceEtIndice &,
                                     const TypeGenreRessourceEtIndice &) = default;
};
using TGenreRessourceEtIndiceDynArray = QList<TypeGenreRessourceEtIndice>;

// One array of numbers per genre, in the genres' order.
using TypeTableauNumerosRessourcesParGenre = std::array<TCardinalDynArray, NombreGenresRessource>;

// The numbers of seven genres (pupils, parents, subjects and partitions have no field) and,
// when made from a list of pairs, where each pair of the list went.
struct TypeRecNumerosRessourcesParGenre {
    TCardinalDynArray NumerosProfesseur;
    TCardinalDynArray NumerosGroupe;
    TCardinalDynArray NumerosClasse;
    TCardinalDynArray NumerosPartieDivision;
    TCardinalDynArray NumerosSalle;
    TCardinalDynArray NumerosPersonnel;
    TCardinalDynArray NumerosMateriel;
    TGenreRessourceEtIndiceDynArray Permutation;

    TypeRecNumerosRessourcesParGenre() = default;
    // The seven genres' arrays, shared; the other four dropped; no permutation.
    explicit TypeRecNumerosRessourcesParGenre(const TypeTableauNumerosRessourcesParGenre &ATableau);
    // Split by genre keeping each genre's order; Permutation gives, for every pair of the
    // list (the dropped genres' included), its genre and position. A genre outside the
    // eleven raises ERangeError.
    explicit TypeRecNumerosRessourcesParGenre(std::span<const TypeGenreRessourceEtNumero> APaires);

    // The seven arrays back at their genres, the other four empty.
    explicit operator TypeTableauNumerosRessourcesParGenre() const;
    // The list rebuilt through Permutation, as long as the arrays' total length. A
    // permutation shorter than that, or naming a position outside its array, raises
    // ERangeError.
    explicit operator TGenreRessourceEtNumeroDynArray() const;
};

// A resource and how many times it occurs.
struct TypeRessourceAvecOccurrences {
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;
    int32_t NbOccs = 0;
};

// The equality and hash of pairs as dictionary keys.
class TComparateurGenreEtNumero : public TClasseNonInstanciable {
public:
    static bool Equals(const TypeGenreRessourceEtNumero &A, const TypeGenreRessourceEtNumero &B) {
        return A == B;
    }
    // The number shifted left by 8 bits, or-ed with the genre: the number's top byte is lost.
    static uint32_t GetHashCode(const TypeGenreRessourceEtNumero &A) {
        return (A.Numero << 8) | uint32_t(A.Genre);
    }
};

inline size_t qHash(const TypeGenreRessourceEtNumero &APaire, size_t ASeed = 0) {
    return ::qHash(TComparateurGenreEtNumero::GetHashCode(APaire), ASeed);
}

constexpr TypeGenreRessourceEtNumero GenreRessourceEtNumero(TypeGenreRessource AGenre,
                                                            uint32_t ANumero) {
    return {AGenre, ANumero};
}
TGenreRessourceEtNumeroDynArray GenreRessourceEtNumeros(TypeGenreRessource AGenre,
                                                        std::span<const uint32_t> ANumeros);

// Total conversions: a value without counterpart gives InvalideEx, respectively Professeur.
TypeGenreRessourceEx GenreRessourceExDeGenre(TypeGenreRessource AGenre);
TypeGenreRessource GenreRessourceDeGenreEx(TypeGenreRessourceEx AGenreEx);
// False only when the second genre is of the first one's family (teachers; groups,
// classes and class parts; rooms; staff; equipment); always true for a first genre of
// pupils, parents, subjects or partitions.
bool GenresRessourceNonComparables(TypeGenreRessource AGenre1, TypeGenreRessource AGenre2);

// The cycles in which each resource is concerned. No key maps to an empty domain after
// Enlever; Ajouter keeps a key even with an empty domain.
class TDomaineParRessource : public QHash<TypeGenreRessourceEtNumero, TypeDomaine> {
public:
    // The union with the domain already held.
    void Ajouter(const TypeGenreRessourceEtNumero &ARessource, TypeDomaine ADomaine);
    void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine) {
        Ajouter({AGenre, ANumero}, ADomaine);
    }
    // Removes the cycles; the resource goes when none remain. An absent one stays absent.
    void Enlever(const TypeGenreRessourceEtNumero &ARessource, TypeDomaine ADomaine);
};
