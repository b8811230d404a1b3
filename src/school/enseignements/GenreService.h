#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a teaching service's subject number names: a sub-subject or a subject.
enum TypeGenreService : uint8_t { GS_SousMatiere, GS_Matiere };
TAV_INFO_TYPE_ENUMERATION(TypeGenreService, u"GS_SousMatiere", u"GS_Matiere")
