#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who holds a digital textbook; chooses the table of the owner's number.
enum TypeGenreProprietaireIManuel : uint8_t { PIM_Professeur, PIM_Eleve };
TAV_INFO_TYPE_ENUMERATION(TypeGenreProprietaireIManuel, u"PIM_Professeur", u"PIM_Eleve")
