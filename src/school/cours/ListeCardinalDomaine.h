#pragma once

#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Liste.h"

// (number, weeks) pairs in insertion order; sorting without a comparison orders them by
// number, then by the domains' unsigned value.
using TypeListeCardinalDomaine = TypeListe<TypeCardinalDomaine>;
extern template class TypeListe<TypeCardinalDomaine>;
