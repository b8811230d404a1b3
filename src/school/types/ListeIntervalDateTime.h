#pragma once

#include "core/conteneurs/Liste.h"
#include "school/types/IntervalDateTime.h"

#include <span>

// A list of intervals in insertion order; sorting without a comparison sorts by start,
// then end.
using TypeListeIntervalDatetime = TypeListe<TypeIntervalDateTime>;
extern template class TypeListe<TypeIntervalDateTime>;

// A normalised copy of A; A is left as it is.
TIntervalDatetimeDynArray NormaliserIntervalles(std::span<const TypeIntervalDateTime> A);
// The days common to A and B, normalised; empty when either is.
TIntervalDatetimeDynArray IntersecterIntervalles(std::span<const TypeIntervalDateTime> A,
                                                 std::span<const TypeIntervalDateTime> B);
// The days of A outside B, normalised, after B's bounds are cut to whole days (a hole from
// 10.5 to 12.25 frees the days up to 9 and from 13). An empty B gives A unchanged.
TIntervalDatetimeDynArray SoustraireIntervalles(std::span<const TypeIntervalDateTime> A,
                                                std::span<const TypeIntervalDateTime> B);
