#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The absences of resources, as the services of this layer and above delete them. Each
// operation called so far; whoever needs another adds it here.
#define TAV_METHODES_IServiceAbsenceRessource(METHODE)                                             \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAbsences),               \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAbsenceRessource, IInterface,
                      "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}",
                      TAV_METHODES_IServiceAbsenceRessource)
