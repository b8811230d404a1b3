#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/objets/Classe.h"

// Interface references ordered by the address they hold; each element holds one count on
// its object. Give IInterface references to keep one element per object.
using TypeEnsembleInterface = TypeEnsemble<TPtr<IInterface>>;
// Class references, ordered by identity.
using TypeEnsembleClasse = TypeEnsemble<TClass>;
