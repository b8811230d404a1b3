#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The internship periods' questionnaire, as the converter of bases below 2017 gives every
// period the standard one; the services layer's internship-period service implements it. A
// refusal raises.
#define TAV_METHODES_IServiceSessionDeStage(METHODE)                                               \
    METHODE(void, ModifierNumeroQuestionnaireStage, (ENTREE, uint32_t, ANumeroSessionDeStage),     \
            (ENTREE, uint32_t, ANumeroQuestionnaireStage))
TAV_INTERFACE_DECRITE(IServiceSessionDeStage, IInterface, "{97FECE4C-A202-4BFB-972E-387DD396020D}",
                      TAV_METHODES_IServiceSessionDeStage)
