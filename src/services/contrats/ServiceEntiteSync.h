#pragma once

// The synchronised entities, by the operation the deletion of a sub-family calls.

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Removes one component (a row of the components' table) from its synchronised entity.
#define TAV_METHODES_IServiceEntiteSync(METHODE)                                                   \
    METHODE(void, SupprimerComposante, (ENTREE, uint32_t, ANumeroComposanteEntiteSync))
TAV_INTERFACE_DECRITE(IServiceEntiteSync, IInterface, "{E4B07C29-5A13-4F6D-8D92-3C1A6E0F7B58}",
                      TAV_METHODES_IServiceEntiteSync)
