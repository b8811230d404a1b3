#pragma once

#include "core/containers/Ensemble.h"
#include "core/objects/Classe.h"

// Interface references ordered by the address they hold; each element holds one count on
// its object. Give IInterface references to keep one element per object.
using TypeEnsembleInterface = TypeEnsemble<TPtr<IInterface>>;
// Class references, ordered by identity.
using TypeEnsembleClasse = TypeEnsemble<TClass>;
