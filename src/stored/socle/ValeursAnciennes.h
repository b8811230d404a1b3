#pragma once

#include "school/types/Note.h"

#include <cstdint>

// The packed marks and coefficients of bases below 26, as the layouts of that time stored
// them: the hundredths in the low byte, the whole part above it.

// A mark: 65517, 65518 and 65529-65533 are the special marks, 65534 and 65535 and every low
// byte of 100 or more the empty mark; otherwise the high byte's top bit is the sign.
TypeNote NoteDeNoteV1(uint16_t ANote);
// A coefficient: 65534, 65535 and every low byte of 100 or more the empty value.
double CoefficientDeCoefficientV1(uint16_t ACoefficient);
