/*
 * Compiles the number-to-number association template once, for the header's extern declaration.
 */
#include "core/conteneurs/AssociationCardinalCardinal.h"

template class TAssociationGenerique<uint32_t, uint32_t, TOrdreParDefaut<uint32_t>,
                                     TOrdreParDefaut<uint32_t>>;
