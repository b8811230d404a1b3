#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a message is about; its NumeroContexte names a row of the table the base associates
// with the value (none for CM_Aucun). Ordinals are the stored values. Scoped: CM_Alerte is
// also a message category's.
enum class TypeContexteMessage : uint8_t { CM_Aucun, CM_Alerte, CM_Actualite };
TAV_INFO_TYPE_ENUMERATION(TypeContexteMessage, u"CM_Aucun", u"CM_Alerte", u"CM_Actualite")
