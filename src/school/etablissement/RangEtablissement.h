#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The rank of an establishment in a base that holds several. Ordinals are the stored
// values.
enum TypeRangEtablissement : uint8_t { Et_Principal, Et_Secondaire };
TAV_INFO_TYPE_ENUMERATION(TypeRangEtablissement, u"Et_Principal", u"Et_Secondaire")
