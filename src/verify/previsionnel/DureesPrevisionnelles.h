#pragma once

#include "core/numerique/Duree.h"

// Two forecast durations are equal when they differ by at most 10^-12 of the smaller one,
// and by at most 10^-12 day whatever they are: sums of fractions of a day never meet
// exactly, and near 0 a relative bound alone would ask for equality.
bool DureesPrevisionnellesEgales(TypeDuree A, TypeDuree B);
