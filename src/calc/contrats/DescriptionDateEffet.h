#pragma once

#include "school/types/DateEffet.h"

#include "core/serialisation/InfoType.h"

// The date of effect crosses the course services' calls whole, hence its description.
TAV_INFO_TYPE_ENREGISTREMENT(TypeDateEffet, TAV_CHAMP_DATE(DebutDateEffet),
                             TAV_CHAMP_DATE(FinDateEffet), TAV_CHAMP(AvecOubli),
                             TAV_CHAMP(AdapterAmbiguites), TAV_CHAMP(PermetAction))
