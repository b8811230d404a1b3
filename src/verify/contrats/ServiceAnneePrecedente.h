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
TAV_INTERFACE_DECRITE(IServiceAnneePrecedente, IInterface, "{767C1AEB-25A4-4B60-B9BB-A32E24EB7F01}",
                      TAV_METHODES_IServiceAnneePrecedente)
