#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which year of a pupil's schooling. Ordinals are the stored values.
enum TypeGenreAnnee : uint8_t { IA_EnCours, IA_Precedente, IA_Previsionnelle };
TAV_INFO_TYPE_ENUMERATION(TypeGenreAnnee, u"IA_EnCours", u"IA_Precedente", u"IA_Previsionnelle")
