/*
 * Holds the string set instantiations that the header's extern declarations rely on.
 */
#include "core/conteneurs/EnsembleString.h"

template class TypeEnsemble<QString, TOrdreTexteUtilisateur>;
template class TypeEnsemble<QString, TOrdreTexteOrdinal>;
