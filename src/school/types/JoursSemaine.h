#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// A day position of the week, 0 to 6, counted from the grid's first day of the week.
using TypeJourSemaine = uint8_t;
// One byte, bit n for day position n.
using TypeJoursSemaine = TEnsembleDe<TypeJourSemaine, 0, 6>;
TAV_INFO_TYPE_ENSEMBLE(TypeJoursSemaine, void, 0, 6)

// As a Cardinal: the low seven bits, the others dropped both ways.
using TMethodesJoursSemaine = TMethodesSetOf<TypeJoursSemaine>;
