#pragma once

#include "school/types/CompagnonsDomaine.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"

// Writes the configuration settings the calculation changes itself: the cycles locked for
// the substitutes. The parameter services implement it; found in the base's extension
// dictionary.
#define TAV_METHODES_IServiceParametresConfiguration(METHODE)                                      \
    METHODE(void, ModifierDomaineVerrouillageCycles, (CONST, TypeDomaine, ADomaine))
TAV_INTERFACE_DECRITE(IServiceParametresConfiguration, IInterface,
                      "{30F31FFB-B2EC-46EA-9D1C-A44DD02094C7}",
                      TAV_METHODES_IServiceParametresConfiguration)
