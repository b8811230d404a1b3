#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which boundary of a slot a time belongs to. Ordinals are the stored values.
enum TypePositionPlage : uint8_t { H_Debut, H_Fin };
TAV_INFO_TYPE_ENUMERATION(TypePositionPlage, u"H_Debut", u"H_Fin")
