#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>
#include <span>

// The homework, as the import and the homework checks delete it, with or without its
// external files.
#define TAV_METHODES_IServiceTravailAFaire(METHODE)                                                \
    METHODE(void, Supprimer, (OUVERT, uint32_t, ATableauTravaux),                                  \
            (ENTREE, bool, ASuppressionFichierExterne))
TAV_INTERFACE_DECRITE(IServiceTravailAFaire, IInterface, "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}",
                      TAV_METHODES_IServiceTravailAFaire)
