#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The difficulty of a work to do. Ordinals are the stored values.
enum TypeNiveauDifficulte : uint8_t { ND_NonPrecise, ND_Facile, ND_Moyen, ND_Difficile };
TAV_INFO_TYPE_ENUMERATION(TypeNiveauDifficulte, u"ND_NonPrecise", u"ND_Facile", u"ND_Moyen",
                          u"ND_Difficile")
