#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Whether a training level (MEF) conforms: not settled, conforming, not conforming.
enum TypeConformiteMEF : uint8_t { cfIndefinie, cfConforme, cfNonConforme };
TAV_INFO_TYPE_ENUMERATION(TypeConformiteMEF, u"cfIndefinie", u"cfConforme", u"cfNonConforme")
