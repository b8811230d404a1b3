#include "core/conteneurs/EnsembleCardinal.h"

template class TypeEnsemble<uint32_t>;
template class TypeEnsemble<int32_t>;
