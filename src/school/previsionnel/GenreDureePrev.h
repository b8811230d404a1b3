#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The three kinds of forecast hours a forecast service carries, one duration each.
enum TypeGenreDureePrev : uint8_t {
    gdpClasse,    // the whole class
    gdpDedoublee, // the class split into two halves
    gdpReduite    // a reduced group
};
using TypeGenresDureePrev = TEnsembleDe<TypeGenreDureePrev, gdpClasse, gdpReduite>;
TAV_INFO_TYPE_ENUMERATION(TypeGenreDureePrev, u"gdpClasse", u"gdpDedoublee", u"gdpReduite")
TAV_INFO_TYPE_ENSEMBLE(TypeGenresDureePrev, TypeGenreDureePrev, 0, 2)
