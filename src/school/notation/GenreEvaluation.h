#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which table an evaluation is in: this year's or the history's.
enum TypeGenreEvaluation : uint8_t { tGE_Evaluation, tGE_EvaluationHistorique };
TAV_INFO_TYPE_ENUMERATION(TypeGenreEvaluation, u"tGE_Evaluation", u"tGE_EvaluationHistorique")
