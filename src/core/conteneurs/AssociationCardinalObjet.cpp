/*
 * Compiles the number-to-object association template once for its including files.
 */
#include "core/conteneurs/AssociationCardinalObjet.h"

template class TAssociationGenerique<uint32_t, TObjetInterfacable *, TOrdreParDefaut<uint32_t>,
                                     TOrdreAdresseSignee<TObjetInterfacable *>>;
