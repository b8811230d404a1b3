#pragma once

// The pupils of the national pupil-database import, by the operation the reference lists call
// to clear a status or an origin an imported pupil names: the record written whole.

#include "school/eleves/EleveGEP.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

#define TAV_METHODES_IServiceEleveGEPDirect(METHODE)                                               \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroEleveGEP),                          \
            (VAR, TypeEleveGEP, AEleveGEP))
TAV_INTERFACE_DECRITE(IServiceEleveGEPDirect, IInterface, "{B7D2E905-6A1C-4F83-9D4E-2C8A71F05B36}",
                      TAV_METHODES_IServiceEleveGEPDirect)
