#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a site: the user, or the base (the principal site). Ordinals are the stored values.
enum TypeOrigineCreationSite : uint8_t { OCS_Utilisateur, OCS_Pre_Principal };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationSite, u"OCS_Utilisateur", u"OCS_Pre_Principal")
