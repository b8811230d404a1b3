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
TAV_INTERFACE_DECRITE(IServiceSanction, IInterface, "{8430E42A-4ACE-4E4D-A006-426247CE2213}",
                      TAV_METHODES_IServiceSanction)
