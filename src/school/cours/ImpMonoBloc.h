#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a one-block print of courses gathers. Ordinals are the stored values.
enum TypeImpMonoBloc : uint8_t { TISC_Regroupement, TISC_Groupes, TISC_Parties };
using TypeImpsMonoBloc = TEnsembleDe<TypeImpMonoBloc, TISC_Regroupement, TISC_Parties>;
TAV_INFO_TYPE_ENUMERATION(TypeImpMonoBloc, u"TISC_Regroupement", u"TISC_Groupes", u"TISC_Parties")
TAV_INFO_TYPE_ENSEMBLE(TypeImpsMonoBloc, TypeImpMonoBloc, 0, 2)
