#pragma once

// The generic appreciations, by the operation the deletion of their family calls.

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

#define TAV_METHODES_IServiceAppreciationGenerique(METHODE)                                        \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauAppreciationsGeneriques),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAppreciationGenerique, IInterface,
                      "{2C8F61B4-7D09-4A3E-95C2-E0B47A1D6F83}",
                      TAV_METHODES_IServiceAppreciationGenerique)
