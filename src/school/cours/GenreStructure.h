#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a division of a forecast structure. Ordinals are the stored values. Scoped:
// the room kinds hold a bare GS_Groupe already.
enum class TypeGenreStructure : uint8_t { GS_Classe, GS_Groupe };
TAV_INFO_TYPE_ENUMERATION(TypeGenreStructure, u"GS_Classe", u"GS_Groupe")
