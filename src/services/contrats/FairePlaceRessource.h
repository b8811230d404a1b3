#pragma once

#include "calc/contrats/ServiceSubstitut.h"

#include "school/cours/StatutCours.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>

// The substitute service's making of room, by the operation the resource changes call: the
// substitute courses that hold the resource at the place over the weeks give it up. The
// substitute service implements it.
struct IServiceFairePlaceSubstitut : IInterface {
    TAV_GUID("{5B3E0C71-9A2D-4F86-B1C4-7E0D2A95F318}")
    virtual void FairePlaceRessource(TypeStatutCours AStatut, TypeGenreRessource AGenre,
                                     uint32_t ARessource, TypeDomaine ADomaine, uint32_t APlace,
                                     uint32_t ADuree, uint32_t ACours,
                                     TypeForcageSubstitut AForcer) = 0;

protected:
    ~IServiceFairePlaceSubstitut() = default;
};
