#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/InfoType.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"

#include <QHash>
#include <QList>

#include <compare>
#include <cstdint>
#include <span>

// Who wrote an item of the base or whom it concerns.
enum TypeGenreIndividuAuteur : uint8_t {
    GIA_Administratif, // the administration, no individual
    GIA_Inspecteur,
    GIA_Personnel,
    GIA_Professeur,
    GIA_ProfesseurHistorique, // deleted, kept in history
    GIA_PersonnelHistorique,
    GIA_MaitreDeStage,
    GIA_Responsable,
    GIA_Eleve,
    GIA_Utilisateur // of the users base
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreIndividuAuteur, u"GIA_Administratif", u"GIA_Inspecteur",
                          u"GIA_Personnel", u"GIA_Professeur", u"GIA_ProfesseurHistorique",
                          u"GIA_PersonnelHistorique", u"GIA_MaitreDeStage", u"GIA_Responsable",
                          u"GIA_Eleve", u"GIA_Utilisateur")
// Two bytes.
using TypeGenresIndividuAuteur =
    TEnsembleDe<TypeGenreIndividuAuteur, GIA_Administratif, GIA_Utilisateur>;
TAV_INFO_TYPE_ENSEMBLE(TypeGenresIndividuAuteur, TypeGenreIndividuAuteur, 0, 9)

struct TypeIndividuAuteur {
    uint32_t Numero = 0; // the article number in the genre's table
    TypeGenreIndividuAuteur Genre = GIA_Administratif;

    constexpr TypeIndividuAuteur() = default;
    constexpr TypeIndividuAuteur(TypeGenreIndividuAuteur AGenre, uint32_t ANumero)
        : Numero(ANumero), Genre(AGenre) {}
    static constexpr TypeIndividuAuteur Create(TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
        return {AGenre, ANumero};
    }
    constexpr bool EstDeGenre(TypeGenreIndividuAuteur AGenre) const { return Genre == AGenre; }
    // The historical genres answer false.
    constexpr bool EstUnProfesseur() const { return Genre == GIA_Professeur; }
    constexpr bool EstUnPersonnel() const { return Genre == GIA_Personnel; }

    friend constexpr bool operator==(const TypeIndividuAuteur &,
                                     const TypeIndividuAuteur &) = default;
    // The genre first, then the number.
    friend constexpr std::strong_ordering operator<=>(const TypeIndividuAuteur &A,
                                                      const TypeIndividuAuteur &B) {
        if (const auto c = A.Genre <=> B.Genre; c != 0) return c;
        return A.Numero <=> B.Numero;
    }
};

using TypeIndividuAuteurDynArray = QList<TypeIndividuAuteur>;

// The number first.
constexpr TypeIndividuAuteur IndividuAuteur(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) {
    return {AGenre, ANumero};
}

// Genres without a resource give Materiel, InvalideEx; the web-side kind of each genre.
TypeGenreRessource GenreRessourceDeGenreIndividuAuteur(TypeGenreIndividuAuteur AGenre);
TypeGenreRessourceEx GenreRessourceExDeGenreIndividuAuteur(TypeGenreIndividuAuteur AGenre);
TypeGenreInternetIndividu
GenreInternetIndividuDeGenreIndividuAuteur(TypeGenreIndividuAuteur AGenre);
int32_t NombreGenresIndividuAuteur(const TypeGenresIndividuAuteur &AGenres);

// The numbers of each genre but the administration, increasing and without repeats.
struct TypeRecIndividusAuteur {
    TCardinalDynArray Inspecteurs;
    TCardinalDynArray Personnels;
    TCardinalDynArray Professeurs;
    TCardinalDynArray ProfesseursHistoriques;
    TCardinalDynArray PersonnelsHistoriques;
    TCardinalDynArray MaitresDeStage;
    TCardinalDynArray Responsables;
    TCardinalDynArray Eleves;
    TCardinalDynArray Utilisateurs;

    TypeRecIndividusAuteur() = default;
    // The administration's individuals are dropped.
    explicit TypeRecIndividusAuteur(std::span<const TypeIndividuAuteur> AIndividus);
    // Empty for the administration.
    TCardinalDynArray DeGenre(TypeGenreIndividuAuteur AGenre) const;
};

// A set of numbers per genre.
class TDicoTypeIndividuEnsemble : public QHash<TypeGenreIndividuAuteur, TypeEnsembleCardinal> {
public:
    // Replaces the genre's set by the set of the numbers.
    void DefinirIndividusDeGenre(std::span<const uint32_t> ANumerosIndividu,
                                 TypeGenreIndividuAuteur AGenreIndividu);
    int32_t NombreIndividus() const;
    int32_t NombreIndividusDeGenre(TypeGenreIndividuAuteur AGenreIndividu) const;
    TCardinalDynArray NumerosIndividusDeGenre(TypeGenreIndividuAuteur AGenreIndividu) const;
    bool ContainsIndividu(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu) const;
};
