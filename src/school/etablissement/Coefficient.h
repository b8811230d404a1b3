#pragma once

#include <cstdint>
#include <limits>

// The weight of a test or a mark; a quiet not-a-number is the empty coefficient (no weight
// given).
using TypeCoefficient = double;

inline constexpr TypeCoefficient CoefficientVide = std::numeric_limits<double>::quiet_NaN();

// A finite number: neither empty nor an infinity.
bool EstCoefficientValide(TypeCoefficient ACoefficient);
// Equal values; two empty coefficients are equal, unlike with the float comparison.
bool CoefficientsEgaux(TypeCoefficient A, TypeCoefficient B);
// The 16-bit form of older base files: the high byte the units, the low byte the
// hundredths; 0xFFFE, 0xFFFF and a low byte of 100 or more are the empty coefficient.
TypeCoefficient CoefficientDepuisMot(uint16_t AMot);
