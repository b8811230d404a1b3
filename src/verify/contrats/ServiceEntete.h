#pragma once

#include "school/tables/EnteteCP.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the main-header check asks of the header service above: each operation makes its
// change or raises.
#define TAV_METHODES_IServiceEntete(METHODE)                                                       \
    METHODE(void, Creer, (VAR, TypeEnteteCP, AEntete), (SORTIE, uint32_t, ANumeroCree))            \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroEntete), (VAR, TypeEnteteCP, AEntete))
TAV_INTERFACE_DECRITE(IServiceEntete, IInterface, "{D6749427-FB29-404F-9346-9D4A3154AC87}",
                      TAV_METHODES_IServiceEntete)
