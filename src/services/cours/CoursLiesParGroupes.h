#pragma once

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// Whether two courses meet in time: two placed courses whose places and weeks meet, or two
// unplaced children of one father whose relative places meet.
bool CoursSeChevauchent(TBaseViVur &ABase, uint32_t ACours1, uint32_t ACours2);

// The courses tied to ACours through the groups, ascending: the normal courses of the groups
// whose relation weeks meet ACours's weeks, reached step by step through courses that meet
// in time. ACours itself is left out; empty for a missing course or no group.
TCardinalDynArray CoursLiesParGroupes(TBaseViVur &ABase, uint32_t ACours,
                                      std::span<const uint32_t> AGroupes);
