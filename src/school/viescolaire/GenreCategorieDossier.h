/*
 * Defines the category of a pupil file, its described names and the set type covering it.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The category of a pupil file. Ordinals are the stored values.
enum TypeGenreCategorieDossier : uint8_t {
    CD_Comportement,
    CD_Absenteisme,
    CD_Sante,
    CD_Social,
    CD_Divers,
    CD_Stage,
    CD_Aucun
};
// The names follow the enumerators' order, so a new value goes at the same position in both.
TAV_INFO_TYPE_ENUMERATION(TypeGenreCategorieDossier, u"CD_Comportement", u"CD_Absenteisme",
                          u"CD_Sante", u"CD_Social", u"CD_Divers", u"CD_Stage", u"CD_Aucun")
using TypeGenresCategorieDossier =
    TEnsembleDe<TypeGenreCategorieDossier, CD_Comportement, CD_Aucun>;
// Includes CD_Aucun, which closes the set's range.
inline constexpr TypeGenresCategorieDossier ToutesCategoriesDossier =
    TypeGenresCategorieDossier::Plein();
