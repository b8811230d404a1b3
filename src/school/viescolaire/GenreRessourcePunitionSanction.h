#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table a disciplinary measure given for an incident is in. Stored values.
enum TypeGenreRessourcePunitionSanction : uint8_t { GRPS_Punition, GRPS_Sanction };
TAV_INFO_TYPE_ENUMERATION(TypeGenreRessourcePunitionSanction, u"GRPS_Punition", u"GRPS_Sanction")
