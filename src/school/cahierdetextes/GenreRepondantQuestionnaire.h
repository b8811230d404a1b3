#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who answers a questionnaire: a pupil or a guardian. Ordinals are the stored values.
enum TypeGenreRepondantQuestionnaire : uint8_t { GRQ_Eleve, GRQ_Responsable };
TAV_INFO_TYPE_ENUMERATION(TypeGenreRepondantQuestionnaire, u"GRQ_Eleve", u"GRQ_Responsable")
