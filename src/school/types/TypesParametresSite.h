#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The site block's subscripts and values. Ordinals are the stored values.
enum TypeGenreRessourceSite : uint8_t { grsProfesseur, grsEleve };
TAV_INFO_TYPE_ENUMERATION(TypeGenreRessourceSite, u"grsProfesseur", u"grsEleve")
// No limit; changes at any time within the counts; changes on the active breaks only.
enum TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
TAV_INFO_TYPE_ENUMERATION(TypeGenreActivation, u"Aucune", u"ToutMoment", u"SurPauses")
enum TypeGenrePauseSite : uint8_t { gpsPause1, gpsPause2, gpsPause3 };
TAV_INFO_TYPE_ENUMERATION(TypeGenrePauseSite, u"gpsPause1", u"gpsPause2", u"gpsPause3")
