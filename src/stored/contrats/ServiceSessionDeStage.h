#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The internship periods' questionnaire, as the converter of bases below 2017 gives every
// period the standard one; the services layer's internship-period service implements it. A
// refusal raises.
#define TAV_METHODES_IServiceSessionDeStage(METHODE)                                               \
    METHODE(void, ModifierNumeroQuestionnaireStage, (ENTREE, uint32_t, ANumeroSessionDeStage),     \
            (ENTREE, uint32_t, ANumeroQuestionnaireStage))
TAV_INTERFACE_DECRITE(IServiceSessionDeStage, IInterface, "{F8EF4760-BF0A-4516-8F59-5FA9AEAC68DB}",
                      TAV_METHODES_IServiceSessionDeStage)
