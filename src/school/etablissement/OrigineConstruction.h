#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a base was built: new, from the national teacher-and-class files, from the
// national service files, or otherwise. Ordinals are the stored values.
enum TypeOrigineConstruction : uint8_t { OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineConstruction, u"OC_NouvelleBase", u"OC_GEP", u"OC_STSWEB",
                          u"OC_AUTRE")
