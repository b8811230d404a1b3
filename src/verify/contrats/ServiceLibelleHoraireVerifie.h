#pragma once

#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"

// What the time-label check asks of the time-label service above: rebuild every label of
// the day's places from the given start, or raise. The services layer's time-label service
// implements it beside its own interface, whose name it cannot share.
#define TAV_METHODES_IServiceLibelleHoraireVerifie(METHODE)                                        \
    METHODE(void, InitialiserParDefaut, (CONST, TDateTime, AHoraire))
TAV_INTERFACE_DECRITE(IServiceLibelleHoraireVerifie, IInterface,
                      "{B17CB9EB-97EF-4A71-965F-3193A6EF2597}",
                      TAV_METHODES_IServiceLibelleHoraireVerifie)
