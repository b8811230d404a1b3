/*
 * Compiles once the four mappings the header declares extern; the list-valued one is instantiated
 * wherever it is used.
 */
#include "core/conteneurs/MappingCardinal.h"

template class TMappingCardinal<uint32_t, TOrdreParDefaut<uint32_t>>;
template class TMappingCardinal<int32_t, TOrdreParDefaut<int32_t>>;
template class TMappingCardinal<TypeDomaine, TOrdreDomaineSemaines>;
template class TMappingCardinal<TypeEnsembleCardinal, TOrdreEnsembleCardinal>;
