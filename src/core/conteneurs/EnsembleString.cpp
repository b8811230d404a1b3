#include "core/conteneurs/EnsembleString.h"

template class TypeEnsemble<QString, TOrdreTexteUtilisateur>;
