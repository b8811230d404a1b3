#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a recess: the user, or which of the two predefined ones. Ordinals are the
// stored values.
enum TypeOrigineCreationRecre : uint8_t { OCR_Utilisateur, OCR_Matin, OCR_ApresMidi };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationRecre, u"OCR_Utilisateur", u"OCR_Matin",
                          u"OCR_ApresMidi")
