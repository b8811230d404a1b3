#pragma once

#include "core/conteneurs/Mapping.h"
#include "core/conteneurs/MappingCardinal.h"
#include "core/conteneurs/MappingInteger.h" // MappingIntegerInteger

#include <QString>

#include <cstdint>

// The mapping records of the calculation: copies of the core's templates, not containers of
// their own.

// Numbers to texts, sorted by key; with the inverse lookup (Init(true)) also by text
// (ordinal) then key. An absent key reads as the empty text.
using MappingCardinalString = TMappingCardinal<QString, TOrdreTexteOrdinal>;
// Resources to doubles (a tolerated gap per resource).
using MappingCardinalDouble = TMapping<uint32_t, double>;
