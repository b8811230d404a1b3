#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The level of an AHE code: the school's ("AHE-E") or the academy's ("AHE-A"). An enum
// class, since its bare names would clash with fields named after an establishment and an
// academy.
enum class TypeGenreAHE : uint8_t { Etablissement, Academie };
TAV_INFO_TYPE_ENUMERATION(TypeGenreAHE, u"Etablissement", u"Academie")

// One byte: bit 0 the school level, bit 1 the academy level.
using TypeGenresAHE =
    TEnsembleDe<TypeGenreAHE, TypeGenreAHE::Etablissement, TypeGenreAHE::Academie>;
