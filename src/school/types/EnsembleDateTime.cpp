/*
 * Holds the single instantiation that the header's extern template declaration relies on.
 */
#include "school/types/EnsembleDateTime.h"

template class TypeEnsemble<TDateTime>;
