#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table a rights profile is in: the teachers' or the staff's.
enum TypeGenreProfilAutorisation : uint8_t { GPA_Professeur, GPA_Personnel };
TAV_INFO_TYPE_ENUMERATION(TypeGenreProfilAutorisation, u"GPA_Professeur", u"GPA_Personnel")
