/*
 * Compiles the int64-to-object association template once for its including files.
 */
#include "core/conteneurs/AssociationInt64Objet.h"

template class TAssociationGenerique<int64_t, TObjetInterfacable *, TOrdreParDefaut<int64_t>,
                                     TOrdreAdresseSignee<TObjetInterfacable *>>;
