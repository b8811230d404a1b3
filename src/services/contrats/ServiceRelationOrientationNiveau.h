#pragma once

// The links between an orientation and a level, by the operation the natures' deletion calls
// to clear a nature they name.

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

#define TAV_METHODES_IServiceRelationOrientationNiveau(METHODE)                                    \
    METHODE(void, ModifierNature, (ENTREE, uint32_t, ANumeroRelationOrientationNiveau),            \
            (ENTREE, uint32_t, ANumeroNature))
TAV_INTERFACE_DECRITE(IServiceRelationOrientationNiveau, IInterface,
                      "{5E93C0A7-1D48-4B26-8F7A-C4E21B06D3F9}",
                      TAV_METHODES_IServiceRelationOrientationNiveau)
