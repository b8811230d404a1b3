#pragma once

#include "core/numerique/Duree.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the forecast checks ask of the forecast-teacher service above: a row's deletion, its
// duration, and a row made for a subject alignment. Each raises when refused.
#define TAV_METHODES_IServiceProfesseurPrevisionnelVerifie(METHODE)                                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroProfesseurPrevisionnel))                    \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroAlignementMatiere),                             \
            (ENTREE, uint32_t, ANumeroCoursPrevisionnel), (ENTREE, uint32_t, ANumeroProfSouhaite), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, InitialiserDuree, (ENTREE, uint32_t, ANumeroProfesseurPrevisionnel),             \
            (ENTREE, TypeDuree, ADuree))
TAV_INTERFACE_DECRITE(IServiceProfesseurPrevisionnelVerifie, IInterface,
                      "{50F697FB-3B4F-4451-93CB-71DA38C0B951}",
                      TAV_METHODES_IServiceProfesseurPrevisionnelVerifie)
