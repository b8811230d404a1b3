#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/Liste.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/InfoType.h"

#include <QHashFunctions>
#include <QList>

#include <array>
#include <compare>
#include <cstdint>
#include <span>

// The genre of a resource reference: the eleven resource genres under the same ordinals,
// then the invalid genre.
enum TypeGenreRessourceEx : uint8_t {
    ProfesseurEx,
    GroupeEx,
    ClasseEx,
    PartieEx,
    SalleEx,
    EleveEx,
    ResponsableEx,
    PersonnelEx,
    MatiereEx,
    PartitionEx,
    MaterielEx,
    InvalideEx
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreRessourceEx, u"ProfesseurEx", u"GroupeEx", u"ClasseEx",
                          u"PartieEx", u"SalleEx", u"EleveEx", u"ResponsableEx", u"PersonnelEx",
                          u"MatiereEx", u"PartitionEx", u"MaterielEx", u"InvalideEx")
constexpr int NombreGenresRessourceEx = 12;

// Bit g for genre g, two bytes.
using TypeGenresRessourcesEx = TEnsembleDe<TypeGenreRessourceEx, ProfesseurEx, InvalideEx>;
using TypeGenreRessourceExDynArray = QList<TypeGenreRessourceEx>;

enum TypeGenreFamilleEx : uint8_t {
    FamAucuneEx,
    FamProfesseurEx,
    FamGroupeEx,
    FamClasseEx,
    FamSalleEx,
    FamEleveEx,
    FamMatiereEx,
    FamCursusEx,
    FamModuleEx,
    FamCalendrierEx,
    FamEntrepriseEx,
    FamMaitreDeStageEx,
    FamCalendrierNotationEx,
    FamPeriodeNotationEx,
    FamResponsableEx,
    FamPersonnelEx,
    FamMaterielEx,
    FamTypologieCoursEx
};

// One resource of the base: its genre and its article number in the genre's table. A
// zeroed reference (ProfesseurEx, 0) is invalid, as every reference numbered 0.
struct TypeRessourceEx {
    TypeGenreRessourceEx Genre = ProfesseurEx;
    uint32_t Numero = 0;

    constexpr TypeRessourceEx() = default;
    constexpr TypeRessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero)
        : Genre(AGenre), Numero(ANumero) {}
    static constexpr TypeRessourceEx Create(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
        return {AGenre, ANumero};
    }
    constexpr void Init(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
        *this = {AGenre, ANumero};
    }
    constexpr void InitInvalide() { *this = {InvalideEx, 0}; }
    constexpr bool EstInvalide() const { return Numero == 0 || Genre == InvalideEx; }

    // The genre first, then the number, both unsigned.
    friend constexpr bool operator==(const TypeRessourceEx &, const TypeRessourceEx &) = default;
    friend constexpr std::strong_ordering operator<=>(const TypeRessourceEx &,
                                                      const TypeRessourceEx &) = default;
};

TAV_INFO_TYPE_ENREGISTREMENT(TypeRessourceEx, TAV_CHAMP(Genre), TAV_CHAMP(Numero))
using TypeRessourceExDynArray = QList<TypeRessourceEx>;

// One sorted set of numbers per genre, InvalideEx included.
using TypeTableauDeRessourcesEx = std::array<TypeEnsembleCardinal, NombreGenresRessourceEx>;

// The equality and hash of references as dictionary keys.
class TComparateurRessourceEx : public TClasseNonInstanciable {
public:
    static bool Equals(const TypeRessourceEx &A, const TypeRessourceEx &B) { return A == B; }
    // The number shifted left by 8 bits, or-ed with the genre: the number's top byte is lost.
    static uint32_t GetHashCode(const TypeRessourceEx &A) { return (A.Numero << 8) | A.Genre; }
};

inline size_t qHash(const TypeRessourceEx &ARessource, size_t ASeed = 0) {
    return ::qHash(TComparateurRessourceEx::GetHashCode(ARessource), ASeed);
}

using TypeEnsembleRessourceEx = TypeEnsemble<TypeRessourceEx>;
using TypeListeRessourceEx = TypeListe<TypeRessourceEx>;
extern template class TypeEnsemble<TypeRessourceEx>;
extern template class TypeListe<TypeRessourceEx>;

constexpr TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
    return {AGenre, ANumero};
}
// One reference of the genre per number, in order.
TypeRessourceExDynArray RessourcesEx(TypeGenreRessourceEx AGenre,
                                     std::span<const uint32_t> ANumeros);
TypeRessourceExDynArray CopieRessourcesEx(std::span<const TypeRessourceEx> ARessources);
// The genres of the references whose number is not 0.
TypeGenresRessourcesEx GenresDesRessourcesEx(std::span<const TypeRessourceEx> ARessources);
// Every number in order, zeros included.
TCardinalDynArray NumerosDesRessourcesEx(std::span<const TypeRessourceEx> ARessources);
// AGenre: the one genre of GenresDesRessourcesEx when there is exactly one, else InvalideEx.
TCardinalDynArray NumerosDesRessourcesEx(std::span<const TypeRessourceEx> ARessources,
                                         TypeGenreRessourceEx &AGenre);
// Empties the twelve sets, then adds each reference's number to its genre's set (zeros
// and InvalideEx included; a genre beyond InvalideEx counts as InvalideEx).
void RegrouperRessourcesExParGenre(std::span<const TypeRessourceEx> ARessources,
                                   TypeTableauDeRessourcesEx &ATableau,
                                   TypeGenresRessourcesEx &AGenres);
// Releases the twelve sets' storage.
void ViderTableauDeRessourcesEx(TypeTableauDeRessourcesEx &ATableau);
TypeGenreFamilleEx GenreFamilleDeGenreRessourceEx(TypeGenreRessourceEx AGenre);
