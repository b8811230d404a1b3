#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What an element of a homework-book entry or of a progression folder is; the genre field
// beside its number chooses the table the number names. Ordinals are the stored values.
enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
TAV_INFO_TYPE_ENUMERATION(TypeGenreElementCDT, u"tGECDT_ContenuDeCours", u"tGECDT_TravailAFaire")
