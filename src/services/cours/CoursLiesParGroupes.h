#pragma once

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// The courses tied to ACours through the groups, ascending: the normal courses of the groups
// whose relation weeks meet ACours's weeks, reached step by step through courses that meet
// in time. ACours itself is left out; empty for a missing course or no group.
TCardinalDynArray CoursLiesParGroupes(TBaseViVur &ABase, uint32_t ACours,
                                      std::span<const uint32_t> AGroupes);
