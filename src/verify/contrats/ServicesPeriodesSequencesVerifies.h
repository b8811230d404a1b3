#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the period-grouping and sequence checks ask of the calendar services above: a period
// taken out of a grouping, the day's default sequences made again. Each raises when refused.
#define TAV_METHODES_IServiceRegroupementPeriodeVerifie(METHODE)                                   \
    METHODE(void, SupprimerPeriode, (ENTREE, uint32_t, ANumeroRegroupementPeriode),                \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier))
TAV_INTERFACE_DECRITE(IServiceRegroupementPeriodeVerifie, IInterface,
                      "{BF366A5F-F5AF-47A2-8509-2A187A9ED5EF}",
                      TAV_METHODES_IServiceRegroupementPeriodeVerifie)

#define TAV_METHODES_IServiceSequenceHoraireVerifiee(METHODE)                                      \
    METHODE(void, RemplirSequencesParDefaut)
TAV_INTERFACE_DECRITE(IServiceSequenceHoraireVerifiee, IInterface,
                      "{7011417D-0E73-43A8-9053-AF081E00283D}",
                      TAV_METHODES_IServiceSequenceHoraireVerifiee)

// The deletion of an empty calendar period, as its check asks it of the calendar-period
// service above; raises when refused.
#define TAV_METHODES_IServicePeriodeCalendrierVerifiee(METHODE)                                    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPeriodeCalendrier))
TAV_INTERFACE_DECRITE(IServicePeriodeCalendrierVerifiee, IInterface,
                      "{13E79D4D-02EA-45FD-8ED4-F17A74666CB7}",
                      TAV_METHODES_IServicePeriodeCalendrierVerifiee)
