#pragma once

#include "stored/socle/NetViVur.h"

#include "school/types/Note.h"
#include "school/types/TypesBrevet.h"

#include <cstdint>

// The packed marks and coefficients of bases below 26, as the layouts of that time stored
// them: the hundredths in the low byte, the whole part above it.

// A mark: 65517, 65518 and 65529-65533 are the special marks, 65534 and 65535 and every low
// byte of 100 or more the empty mark; otherwise the high byte's top bit is the sign.
TypeNote NoteDeNoteV1(uint16_t ANote);
// A coefficient: 65534, 65535 and every low byte of 100 or more the empty value.
double CoefficientDeCoefficientV1(uint16_t ACoefficient);
// The 32-bit forms: the same reserved codes, the whole part in the upper 24 bits, no sign.
TypeNote NoteDeLongNoteV1(uint32_t ANote);
double CoefficientDeLongCoefficientV1(uint32_t ACoefficient);

// The seven roundings of bases below 26, in their order of that time, as the current ones
// (the two quarter-point modes had none). False for an ordinal beyond the seven, AArrondi
// then the first rounding.
bool ArrondiDeArrondiAvant26(uint8_t AAncien, TypeArrondi &AArrondi);
// The same for a field of a stored row, an ordinal beyond the seven reported as a conversion
// error naming AChamp.
void LireArrondiAvant26(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, uint8_t AAncien,
                        TypeArrondi &AArrondi, const char *AChamp);
