#pragma once

#include "school/types/GenreRessource.h"
#include "school/types/OptionsCalcul.h"

#include <array>
#include <cstdint>

class TParametresCalculateur;

// The weights of one resource genre in the timetable score.
struct TypeParametreOptimisation {
    int32_t CoefDJLibres = 0;
    int32_t CoefTrous = 0;
    int32_t CoefIsoles = 0;
    int32_t CoefQuinzaine = 0;
    // The loss of quality, in percent, tolerated when this genre is the other side of a move.
    int32_t CoefPerteQualite = 0;
    int32_t CoefSurplusCoursSemblablesMemeHoraire = 0;
    bool IgnorerEquite = false;
    bool UnjourLibreAuMax = false;
    // Spread the courses over every day rather than free half-days.
    bool MinimiserDJLibres = false;
    // The tolerated gaps may be exceeded.
    bool SeuilsTrousSouples = false;

    // The divisor of the score: never 0. The loss of quality is no weight of the score.
    int32_t SommeCoeffs() const {
        const int32_t s = CoefDJLibres + CoefTrous + CoefIsoles + CoefQuinzaine +
                          CoefSurplusCoursSemblablesMemeHoraire;
        return s == 0 ? 1 : s;
    }
    friend bool operator==(const TypeParametreOptimisation &,
                           const TypeParametreOptimisation &) = default;
};

// One entry per resource genre, in the enumeration's order.
struct TypeParametresOptimisation {
    std::array<TypeParametreOptimisation, NombreGenresRessource> Genres{};

    TypeParametreOptimisation &operator[](TypeGenreRessource AGenre) {
        return Genres[size_t(AGenre)];
    }
    const TypeParametreOptimisation &operator[](TypeGenreRessource AGenre) const {
        return Genres[size_t(AGenre)];
    }
    friend bool operator==(const TypeParametresOptimisation &,
                           const TypeParametresOptimisation &) = default;
};

// The weights of the calculator's priority lists, teachers and classes (the class parts
// take the class's): ranks 1, 2 and 3 weigh 6, 4 and 2, a criterion chosen twice keeping
// the weight of its later rank; the spreading and soft-threshold switches follow the
// calculator's. The other genres stay at zero.
TypeParametresOptimisation ParametresOptimisationDeCalculateur(TParametresCalculateur &AParametres);
