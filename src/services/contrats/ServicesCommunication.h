#pragma once

// The messaging and sending services that a person's deletion calls, by the operations it
// calls of them: the messages the person sent go, the letters and SMS sent to or about the
// person stay, no longer naming him.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/viescolaire/GenreIndividu.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// A message goes with every copy of it and every link to it.
#define TAV_METHODES_IServiceMessage(METHODE)                                                      \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauMessages),               \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceMessage, IInterface, "{28706157-CA67-43B4-BBB6-99C856269E4D}",
                      TAV_METHODES_IServiceMessage)

// In one transaction, the rows whose recipient is the person lose their recipient number,
// then those about him lose their target number; names stay, so the history still reads.
#define TAV_METHODES_IServiceLettreEnvoyee(METHODE)                                                \
    METHODE(void, GererSuppressionCibleOuDestinataire,                                             \
            (ENTREE, TypeGenreIndividu, AGenreCibleOuDestinataire),                                \
            (ENTREE, uint32_t, ANumeroCibleOuDestinataire))
TAV_INTERFACE_DECRITE(IServiceLettreEnvoyee, IInterface, "{E6AABD7E-E761-4926-9315-5BDB60BF5097}",
                      TAV_METHODES_IServiceLettreEnvoyee)

#define TAV_METHODES_IServiceSMSEnvoye(METHODE)                                                    \
    METHODE(void, GererSuppressionCibleOuDestinataire,                                             \
            (ENTREE, TypeGenreIndividu, AGenreCibleOuDestinataire),                                \
            (ENTREE, uint32_t, ANumeroCibleOuDestinataire))
TAV_INTERFACE_DECRITE(IServiceSMSEnvoye, IInterface, "{197CB9A3-E529-49C8-8555-729A99710354}",
                      TAV_METHODES_IServiceSMSEnvoye)
