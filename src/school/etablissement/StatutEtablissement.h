#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Whether an establishment is public or private. Ordinals are the stored values.
enum TypeStatutEtablissement : uint8_t { SE_Public, SE_Prive };
TAV_INFO_TYPE_ENUMERATION(TypeStatutEtablissement, u"SE_Public", u"SE_Prive")
