#pragma once

#include "school/cours/OperationCours.h"
#include "school/types/GenreIndividuAuteur.h"

#include "core/objets/ObjetInterfacable.h"

// The user's course operation in progress and its author, one per base (registered in its
// object dictionary under this class by whoever follows the operations); a base may have
// none.
class TGestionDerniereOperationCours : public TObjetInterfacable {
    TAV_CLASSE(TGestionDerniereOperationCours, TObjetInterfacable)
public:
    TGestionDerniereOperationCours() : TObjetInterfacable(true) {}

    TypeOperationCours Operation = opcNulle;
    TypeIndividuAuteur Modifiant;
};
