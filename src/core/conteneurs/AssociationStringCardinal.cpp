/*
 * Compiles the text-to-number association template once, matching the header's extern declaration.
 */
#include "core/conteneurs/AssociationStringCardinal.h"

template class TAssociationGenerique<QString, uint32_t, TOrdreTexteOrdinal,
                                     TOrdreParDefaut<uint32_t>>;
