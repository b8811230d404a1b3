#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a grade-sheet template: the user, or the standard one every new class uses.
// Ordinals are the stored values.
enum TypeOrigineCreationMaquetteReleve : uint8_t { OCMR_Utilisateur, OCMR_Pre_Standard };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMaquetteReleve, u"OCMR_Utilisateur",
                          u"OCMR_Pre_Standard")
