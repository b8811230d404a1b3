#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a walk over the absences of a resource takes in besides its own: the absences of the
// class holding it, of its components.
enum TypeOptionParcoursAbsenceRessource : uint8_t { opaAvecClasseMere, opaAvecComposantes };
TAV_INFO_TYPE_ENUMERATION(TypeOptionParcoursAbsenceRessource, u"opaAvecClasseMere",
                          u"opaAvecComposantes")
using TypeOptionsParcoursAbsenceRessource =
    TEnsembleDe<TypeOptionParcoursAbsenceRessource, opaAvecClasseMere, opaAvecComposantes>;
