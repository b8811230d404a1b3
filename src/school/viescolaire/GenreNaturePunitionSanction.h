#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table a disciplinary nature is in: punishments' or sanctions'.
enum TypeGenreNaturePunitionSanction : uint8_t { GNPS_Punition, GNPS_Sanction };
TAV_INFO_TYPE_ENUMERATION(TypeGenreNaturePunitionSanction, u"GNPS_Punition", u"GNPS_Sanction")
