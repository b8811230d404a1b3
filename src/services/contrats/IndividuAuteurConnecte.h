#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include "core/objets/Interface.h"

class TBaseViVur;

// Who the connected user is, for the author stamps of the rows the services write. The users
// layer answers it through the base's extensions; a base reached without it (a single seat, the
// tests) stamps nobody: (GIA_Utilisateur, 0).
struct IIndividuAuteurConnecte : IInterface {
    TAV_GUID("{5C1E7A93-2B64-4F08-9D3A-E07B18C46F25}")
    virtual TypeIndividuAuteur GetIndividuAuteur(TBaseViVur &ABase) = 0;

protected:
    ~IIndividuAuteurConnecte() = default;
};
