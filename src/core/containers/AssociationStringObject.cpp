/*
 * Compiles the QString-to-object association's members once, in this unit.
 */
#include "core/containers/AssociationStringObject.h"

template class TAssociationGenerique<QString, TObjetInterfacable *, TOrdreTexteOrdinal,
                                     TOrdreAdresseSignee<TObjetInterfacable *>>;
