#pragma once

#include "school/tables/EnteteCP.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the main-header check asks of the header service above: each operation makes its
// change or raises.
#define TAV_METHODES_IServiceEntete(METHODE)                                                       \
    METHODE(void, Creer, (VAR, TypeEnteteCP, AEntete), (SORTIE, uint32_t, ANumeroCree))            \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroEntete), (VAR, TypeEnteteCP, AEntete))
TAV_INTERFACE_DECRITE(IServiceEntete, IInterface, "{F1ACA1B2-C193-40EC-BFCE-371DAD9130D9}",
                      TAV_METHODES_IServiceEntete)
