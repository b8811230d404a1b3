#pragma once

#include "school/types/CompagnonsDomaine.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"

// Writes the configuration settings the calculation and the other parameter services change:
// the cycles locked for the substitutes (and those automatic closing adds), the minimum effective
// date (a day of the school year or one of the special values -1, -2, -3; another day is refused),
// and whether the school manages its personalised-support groups in the teachers' program. The
// parameter services implement it; found in the base's extension dictionary.
#define TAV_METHODES_IServiceParametresConfiguration(METHODE)                                      \
    METHODE(void, ModifierDomaineVerrouillageCycles, (CONST, TypeDomaine, ADomaine))               \
    METHODE(void, MAJCyclesCloturesSiClotureAutomatique)                                           \
    METHODE(void, ModifierDateEffetMinimum, (ENTREE, double, ADate), (ENTREE, bool, ADateFixe))    \
    METHODE(void, ModifierGestionGAEVDansDorvane, (ENTREE, bool, AValeur))
TAV_INTERFACE_DECRITE(IServiceParametresConfiguration, IInterface,
                      "{6863822B-4D95-4C01-A239-280E8EFEE3B2}",
                      TAV_METHODES_IServiceParametresConfiguration)
