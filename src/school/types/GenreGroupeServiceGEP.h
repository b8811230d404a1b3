#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which national table the group of a service points into: a division or a group.
enum TypeGenreGroupeServiceGEP : uint8_t { EstUneDivisionGEP, EstUnGroupeGEP };
TAV_INFO_TYPE_ENUMERATION(TypeGenreGroupeServiceGEP, u"EstUneDivisionGEP", u"EstUnGroupeGEP")
