#pragma once

// The guardians of the national pupil-database import, by the operations the reference lists
// call to clear a profession or a situation they name.

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// Array forms of the setters: each number must be 0 or a row of its table; no transaction of
// their own, each success counted.
#define TAV_METHODES_IServiceResponsableGEP(METHODE)                                               \
    METHODE(TPtr<IResultat>, ModifierProfessionTableau,                                            \
            (OUVERT, uint32_t, ATableauResponsablesGEP), (ENTREE, uint32_t, ANumeroProfession),    \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierSituationTableau,                                             \
            (OUVERT, uint32_t, ATableauResponsablesGEP), (ENTREE, uint32_t, ANumeroSituation),     \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceResponsableGEP, IInterface, "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}",
                      TAV_METHODES_IServiceResponsableGEP)
