#pragma once

#include "school/types/IntervalDateTime.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The sanctions' schedule, as the converter of bases below 2017 rebuilds it from the dates the
// older sanction rows held; the services layer's sanction service implements it. The sanction's
// schedule entries become one per interval. A refusal raises.
#define TAV_METHODES_IServiceSanction(METHODE)                                                     \
    METHODE(void, MajProgrammationsSanction, (ENTREE, uint32_t, ANumeroSanction),                  \
            (CONST, TIntervalDatetimeDynArray, AIntervalles))
TAV_INTERFACE_DECRITE(IServiceSanction, IInterface, "{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}",
                      TAV_METHODES_IServiceSanction)
