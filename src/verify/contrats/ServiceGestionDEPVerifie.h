#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/dates/DateHeure.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

// What the closed half-days' check asks of the closed half-days' service above: deleting those
// outside [ADateMin, ADateMax]. The services layer's service implements it beside its own
// interface, whose name it cannot share.
#define TAV_METHODES_IServiceGestionDEPVerifie(METHODE)                                            \
    METHODE(TPtr<IResultat>, SupprimerDemiJourneesFermeesHorsDates, (CONST, TDateTime, ADateMin),  \
            (CONST, TDateTime, ADateMax), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceGestionDEPVerifie, IInterface,
                      "{AF470A28-9D31-4A27-B028-FBE0273C1964}",
                      TAV_METHODES_IServiceGestionDEPVerifie)
