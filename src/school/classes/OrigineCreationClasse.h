#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Every class is the user's but the reserved empty one. Ordinals are the stored values.
enum TypeOrigineCreationClasse : uint8_t { OCCL_Utilisateur, OCCL_Vide };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationClasse, u"OCCL_Utilisateur", u"OCCL_Vide")
