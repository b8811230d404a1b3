/*
 * Compiles the string set once, matching the header's extern template declaration.
 */
#include "core/containers/EnsembleString.h"

template class TypeEnsemble<QString, TOrdreTexteUtilisateur>;
