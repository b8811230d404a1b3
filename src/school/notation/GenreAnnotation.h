#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of an annotation that may stand in place of an average.
enum TypeGenreAnnotation : uint8_t { tga_None, tga_Religion };
TAV_INFO_TYPE_ENUMERATION(TypeGenreAnnotation, u"tga_None", u"tga_Religion")
