#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the calendar checks ask of the calendar services above. The services layer's link
// service (alternance, calendar period, calendar) implements it beside its own interface,
// whose name it cannot share.

// Creates the calendar's missing links to the whole-year period for the predefined
// alternances; raises when refused.
#define TAV_METHODES_IServiceRelationsAnnuellesCalendrier(METHODE)                                 \
    METHODE(void, CreerAnnuellesCalendrier, (ENTREE, uint32_t, ANumeroCalendrier))
TAV_INTERFACE_DECRITE(IServiceRelationsAnnuellesCalendrier, IInterface,
                      "{F781E44F-C591-40D1-ACDB-EAA8DE491ACC}",
                      TAV_METHODES_IServiceRelationsAnnuellesCalendrier)
