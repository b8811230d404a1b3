/*
 * Compiles the two integer lists here once, matching the header's extern declarations.
 */
#include "core/conteneurs/ListeCardinal.h"

template class TypeListe<uint32_t>;
template class TypeListe<int32_t>;
