#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The genre of a punishment. Ordinals are the stored values.
enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
TAV_INFO_TYPE_ENUMERATION(TypeGenrePunition, u"GP_ExclusionCours", u"GP_Retenues", u"GP_TIG",
                          u"GP_Devoir", u"GP_Autre")
using TypeGenresPunition = TEnsembleDe<TypeGenrePunition, GP_ExclusionCours, GP_Autre>;

// The genres of the kind-selection window, and the other genre.
inline constexpr TypeGenresPunition GenresPunitionProgrammation{GP_Retenues, GP_TIG, GP_Devoir};
inline constexpr TypeGenresPunition GenresPunitionAutre{GP_Autre};

// Who made a punishment kind: the user, or which of the four predefined ones.
enum TypeOrigineCreationNaturePunition : uint8_t {
    OCNP_Utilisateur,
    OCNP_Pre_ExclusionCours,
    OCNP_Pre_Retenue,
    OCNP_Pre_TIG,
    OCNP_Pre_DevoirsSupp
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNaturePunition, u"OCNP_Utilisateur",
                          u"OCNP_Pre_ExclusionCours", u"OCNP_Pre_Retenue", u"OCNP_Pre_TIG",
                          u"OCNP_Pre_DevoirsSupp")
