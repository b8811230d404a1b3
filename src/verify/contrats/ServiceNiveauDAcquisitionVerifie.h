#pragma once

#include "school/notation/GenreValidationCompetence.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the pupils' mark checks ask of the acquisition-level service above: the change is made
// or raises.
#define TAV_METHODES_IServiceNiveauDAcquisition(METHODE)                                           \
    METHODE(void, ModifierActifPour, (ENTREE, uint32_t, ANumeroNiveauDAcquisition),                \
            (ENTREE, TypeChoixValidationCompetence, AActifPour))
TAV_INTERFACE_DECRITE(IServiceNiveauDAcquisition, IInterface,
                      "{7C2E9A41-D35B-4F80-96A7-1E4B8C0D52F3}",
                      TAV_METHODES_IServiceNiveauDAcquisition)
