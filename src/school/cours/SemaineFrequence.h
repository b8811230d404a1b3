#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The two weeks of a fortnight. Ordinals are the stored values.
enum TypeSemaineFrequence : uint8_t { S1, S2 };
using TypeChoixSemaine = TEnsembleDe<TypeSemaineFrequence, S1, S2>;
TAV_INFO_TYPE_ENUMERATION(TypeSemaineFrequence, u"S1", u"S2")
TAV_INFO_TYPE_ENSEMBLE(TypeChoixSemaine, TypeSemaineFrequence, 0, 1)
