#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/dates/Times.h"

// A sorted set of date-times, by value (the total order of doubles, which is the numeric
// order of dates).
using TypeEnsembleDateTime = TypeEnsemble<TDateTime>;
extern template class TypeEnsemble<TDateTime>;
