#pragma once

#include "school/calendrier/OrigineCreationRAPCC.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the check of the alternance, period and calendar links asks of the link service
// above: the creation of a link and its deletion, each raising when refused. The services
// layer's link service declares a wider interface of the name it keeps, and implements this
// one beside it.
#define TAV_METHODES_IServiceRelationAlternancePeriodeVerifiee(METHODE)                            \
    METHODE(void, Creer, (ENTREE, TypeOrigineCreationRAPCC, AOrigineCreation),                     \
            (ENTREE, uint32_t, ANumeroAlternance), (ENTREE, uint32_t, ANumeroPeriodeCalendrier),   \
            (ENTREE, uint32_t, ANumeroCalendrier), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, Supprimer,                                                                       \
            (ENTREE, uint32_t, ANumeroRelationAlternancePeriodeCalendrierCalendrier))
TAV_INTERFACE_DECRITE(IServiceRelationAlternancePeriodeVerifiee, IInterface,
                      "{2886338D-70D2-466E-9ECE-F9EA10D9E600}",
                      TAV_METHODES_IServiceRelationAlternancePeriodeVerifiee)
