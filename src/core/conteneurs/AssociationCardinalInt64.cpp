/*
 * Compiles the number-to-int64 association template once, matching the header's extern
 * declaration.
 */
#include "core/conteneurs/AssociationCardinalInt64.h"

template class TAssociationGenerique<uint32_t, int64_t, TOrdreParDefaut<uint32_t>,
                                     TOrdreParDefaut<int64_t>>;
