#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table the class of a yearly result points into: the current classes, or the identity
// table of former ones. Ordinals are the stored values.
enum TypeGenreClasseHistorique : uint8_t { CH_Classe, CH_ClasseHistorique };
TAV_INFO_TYPE_ENUMERATION(TypeGenreClasseHistorique, u"CH_Classe", u"CH_ClasseHistorique")
