#pragma once

// The links between an orientation and a level, by the operation the natures' deletion calls
// to clear a nature they name.

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

#define TAV_METHODES_IServiceRelationOrientationNiveau(METHODE)                                    \
    METHODE(void, ModifierNature, (ENTREE, uint32_t, ANumeroRelationOrientationNiveau),            \
            (ENTREE, uint32_t, ANumeroNature))
TAV_INTERFACE_DECRITE(IServiceRelationOrientationNiveau, IInterface,
                      "{5650693F-D055-4DB6-A604-268DDE2B32B3}",
                      TAV_METHODES_IServiceRelationOrientationNiveau)
