#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// What the teachers' lesson prints detail. Ordinals are the stored values.
enum TypeImpSeancesProfs : uint8_t { TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes };
TAV_INFO_TYPE_ENUMERATION(TypeImpSeancesProfs, u"TISP_Aucun", u"TISP_Classes", u"TISP_Parties",
                          u"TISP_Groupes")
