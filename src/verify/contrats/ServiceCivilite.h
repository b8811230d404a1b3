#pragma once

#include "school/eleves/OrigineCreationCivilite.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the civility check asks of the civility service above: change a civility's origin,
// or raise.
#define TAV_METHODES_IServiceCivilite(METHODE)                                                     \
    METHODE(void, ModifierOrigineCreation, (ENTREE, uint32_t, ANumeroCivilite),                    \
            (ENTREE, TypeOrigineCreationCivilite, AOrigineCreation))
TAV_INTERFACE_DECRITE(IServiceCivilite, IInterface, "{BCED7630-4044-4C11-9882-764B32D2039A}",
                      TAV_METHODES_IServiceCivilite)
