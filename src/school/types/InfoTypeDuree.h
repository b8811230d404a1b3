#pragma once

#include "core/numerique/Duree.h"
#include "core/serialisation/InfoType.h"

// A duration field of a school record: its one 64-bit float.
TAV_INFO_TYPE_ENREGISTREMENT(TypeDuree, TAV_CHAMP(Valeur))
