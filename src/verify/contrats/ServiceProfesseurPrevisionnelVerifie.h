#pragma once

#include "core/numerique/Duree.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the forecast-teacher checks ask of the forecast-teacher service above: a row's
// deletion and its duration. Each raises when refused.
#define TAV_METHODES_IServiceProfesseurPrevisionnelVerifie(METHODE)                                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroProfesseurPrevisionnel))                    \
    METHODE(void, InitialiserDuree, (ENTREE, uint32_t, ANumeroProfesseurPrevisionnel),             \
            (ENTREE, TypeDuree, ADuree))
TAV_INTERFACE_DECRITE(IServiceProfesseurPrevisionnelVerifie, IInterface,
                      "{50F697FB-3B4F-4451-93CB-71DA38C0B951}",
                      TAV_METHODES_IServiceProfesseurPrevisionnelVerifie)
