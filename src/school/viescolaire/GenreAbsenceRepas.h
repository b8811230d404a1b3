#pragma once

#include "school/types/GenreRepasEleve.h"
#include "school/viescolaire/EtatAbsenceRepas.h"

#include <array>

// Per meal (midday, then evening), the states of the absence: two bytes; an empty set is no
// absence at that meal.
using TypeGenreAbsenceRepas = std::array<TypeSetEtatAbsenceRepas, 2>;
// Per meal, whether the expected absence was entered by hand.
using TypeSaisieManuellePrevionnel = std::array<bool, 2>;

inline const TypeSetEtatAbsenceRepas &EtatsDuRepas(const TypeGenreAbsenceRepas &AGenre,
                                                   TypeGenreRepasEleve ARepas) {
    return AGenre[size_t(ARepas)];
}
