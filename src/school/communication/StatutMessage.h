#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Ordinals are the stored values.
enum TypeStatutMessage : uint8_t { SM_Brouillon, SM_Envoye };
TAV_INFO_TYPE_ENUMERATION(TypeStatutMessage, u"SM_Brouillon", u"SM_Envoye")
