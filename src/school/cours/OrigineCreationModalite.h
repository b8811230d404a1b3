#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a modality: the user, the base's empty modality, or the predefined "CG" one (the
// default of new courses). Ordinals are the stored values.
enum TypeOrigineCreationModalite : uint8_t { OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationModalite, u"OCMod_Utilisateur", u"OCMod_Vide",
                          u"OCMod_Pre_CG")
