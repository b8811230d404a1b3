/*
 * Compiles the number-to-text association template once, matching the header's extern declaration.
 */
#include "core/conteneurs/AssociationCardinalString.h"

template class TAssociationGenerique<uint32_t, QString, TOrdreParDefaut<uint32_t>,
                                     TOrdreTexteOrdinal>;
