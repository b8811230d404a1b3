#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table the teacher of a yearly result points into: the current teachers, or the identity
// table of former ones. Ordinals are the stored values.
enum TypeGenreProfesseurHistorique : uint8_t { PH_Professeur, PH_ProfesseurHistorique };
TAV_INFO_TYPE_ENUMERATION(TypeGenreProfesseurHistorique, u"PH_Professeur",
                          u"PH_ProfesseurHistorique")
