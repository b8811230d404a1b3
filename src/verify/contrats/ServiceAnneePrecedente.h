#pragma once

#include "school/stages/AnneePrecedente.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the previous-year check asks of the previous-year service above: each operation makes
// its change or raises.
#define TAV_METHODES_IServiceAnneePrecedente(METHODE)                                              \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroAnneePrecedente))                           \
    METHODE(void, CreerSurModele, (VAR, TypeAnneePrecedente, AAnneePrecedente),                    \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceAnneePrecedente, IInterface, "{11853BDC-4D2D-44EC-B721-749E2E9F857D}",
                      TAV_METHODES_IServiceAnneePrecedente)
