#pragma once

#include "core/services/InterfaceDecrite.h"
#include "core/services/InvocateurMultiple.h"

// Told before and after modification commands are executed on a client (AEstEmetteur:
// this client sent them). The table layer publishes it through the invoker a base's
// manager gives for it, GetInvocateur<IAbonneExecutionCommandesSurClient>(manager):
// the processing subscribers and the display caches subscribe there.
#define TAV_METHODES_IAbonneExecutionCommandesSurClient(METHODE)                                   \
    METHODE(void, SurAvantExecutionCommandes, (ENTREE, bool, AEstEmetteur))                        \
    METHODE(void, SurApresExecutionCommandes, (ENTREE, bool, AEstEmetteur))
TAV_INTERFACE_DECRITE(IAbonneExecutionCommandesSurClient, IInterface,
                      "{3F6C2B1A-8E4D-4C7B-9A15-6D2E8F0B4C71}",
                      TAV_METHODES_IAbonneExecutionCommandesSurClient)
