#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/Liste.h"

// Weeks domains in insertion order; sorting without a comparison follows the domains'
// unsigned 64-bit values.
using TypeListeDomaine = TypeListe<TypeDomaine>;
extern template class TypeListe<TypeDomaine>;
