#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a homework-book entry announces: an assessment (TXrEverer) or an
// evaluation (TXiEvaluation). Ordinals are the stored values.
enum TypeGenreLienDS : uint8_t { tGL_Devoir, tGL_Evaluation };
TAV_INFO_TYPE_ENUMERATION(TypeGenreLienDS, u"tGL_Devoir", u"tGL_Evaluation")
