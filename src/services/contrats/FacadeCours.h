#pragma once

#include "calc/contrats/ServiceCours.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// How the week arrangements of one course move onto another.
enum TypeTransfertAmenagements : uint8_t {
    cTransfertPereVers1erFils,
    cTransfertFractionnementCompactage
};

// The direct substitute service, by the operations the course services call.
struct IServiceSubstitutDirect : IInterface {
    TAV_GUID("{489A7991-1228-4542-A0DE-0C84046A8E97}")
    virtual void TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible,
                                             TypeDomaine ADomaine,
                                             TypeTransfertAmenagements AMode) = 0;
    // Only those tied to normal courses unless ATous.
    virtual void CompacterTousSubstituts(bool ATous) = 0;
    virtual void CompacterSubstitut(uint32_t ACours) = 0;

protected:
    ~IServiceSubstitutDirect() = default;
};
