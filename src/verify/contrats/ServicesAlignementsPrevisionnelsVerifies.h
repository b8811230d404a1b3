#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the forecast-alignment checks ask of the alignment services above: the deletion of a
// subject alignment and of an alignment. Each raises when refused.
#define TAV_METHODES_IServiceAlignementMatierePrevisionnelVerifie(METHODE)                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroAlignementMatierePrevisionnel))
TAV_INTERFACE_DECRITE(IServiceAlignementMatierePrevisionnelVerifie, IInterface,
                      "{EF61A38E-0EB6-4ADF-9BD8-DD195DFA7D6C}",
                      TAV_METHODES_IServiceAlignementMatierePrevisionnelVerifie)

#define TAV_METHODES_IServiceAlignementPrevisionnelVerifie(METHODE)                                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroAlignementPrevisionnel))
TAV_INTERFACE_DECRITE(IServiceAlignementPrevisionnelVerifie, IInterface,
                      "{D873F3BB-97BC-4916-A31D-A8BACF10D973}",
                      TAV_METHODES_IServiceAlignementPrevisionnelVerifie)
