#pragma once

#include "school/eleves/EleveGEP.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the imported-pupil check asks of the imported-pupil service above: each operation
// makes its change or raises.
#define TAV_METHODES_IServiceEleveGEP(METHODE)                                                     \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroEleveGEP),                          \
            (VAR, TypeEleveGEP, AEleveGEP))                                                        \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEleveGEP))
TAV_INTERFACE_DECRITE(IServiceEleveGEP, IInterface, "{B8BD45C9-5F29-4977-B217-5DA6FD6FB8DD}",
                      TAV_METHODES_IServiceEleveGEP)
