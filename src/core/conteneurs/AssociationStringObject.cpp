/*
 * Compiles the text-to-object association template once for its including files.
 */
#include "core/conteneurs/AssociationStringObject.h"

template class TAssociationGenerique<QString, TObjetInterfacable *, TOrdreTexteOrdinal,
                                     TOrdreAdresseSignee<TObjetInterfacable *>>;
