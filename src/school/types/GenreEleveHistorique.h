#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table the pupil of a yearly result points into: the current pupils, or the identity
// table of former ones. Ordinals are the stored values.
enum TypeGenreEleveHistorique : uint8_t { EH_Eleve, EH_EleveHistorique };
TAV_INFO_TYPE_ENUMERATION(TypeGenreEleveHistorique, u"EH_Eleve", u"EH_EleveHistorique")
