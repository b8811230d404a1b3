#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a teacher's status; STP_Aucun is also the answer where no status applies.
// Ordinals are the stored values.
enum TypeStatutProfesseur : uint8_t { STP_Definitif, STP_Provisoire, STP_Aucun };
TAV_INFO_TYPE_ENUMERATION(TypeStatutProfesseur, u"STP_Definitif", u"STP_Provisoire", u"STP_Aucun")
