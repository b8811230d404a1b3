#pragma once

#include "core/conteneurs/Liste.h"
#include "school/cours/PlaceEtDuree.h"

// Places with their durations and weeks, in insertion order.
using TypeListePlaceEtDuree = TypeListe<TypePlaceEtDuree>;
extern template class TypeListe<TypePlaceEtDuree>;
