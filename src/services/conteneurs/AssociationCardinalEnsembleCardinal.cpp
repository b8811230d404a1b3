/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "services/conteneurs/AssociationCardinalEnsembleCardinal.h"

// The arguments must match the header's extern declaration exactly; otherwise users of the
// template would not find its code when linking.
template class TAssociationGenerique<uint32_t, TypeEnsembleCardinal, TOrdreParDefaut<uint32_t>,
                                     TOrdreEnsembleCardinal>;
