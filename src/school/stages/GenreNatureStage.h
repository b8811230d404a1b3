#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What an internship date row belongs to: an internship or an internship offer.
enum TypeGenreNatureStage : uint8_t { GNS_Stage, GNS_Offre };
TAV_INFO_TYPE_ENUMERATION(TypeGenreNatureStage, u"GNS_Stage", u"GNS_Offre")
