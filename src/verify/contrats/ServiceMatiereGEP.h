#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the imported-subject check asks of the imported-subject service above: each operation
// makes its change or raises.
#define TAV_METHODES_IServiceMatiereGEP(METHODE)                                                   \
    METHODE(void, ModifierCodeGestion, (ENTREE, uint32_t, ANumeroMatiereGEP),                      \
            (CONST, QString, ACodeGestion))                                                        \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroMatiereGEP),                          \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroMatiereGEP),                                \
            (ENTREE, bool, ADeleteRelationGEP))
TAV_INTERFACE_DECRITE(IServiceMatiereGEP, IInterface, "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}",
                      TAV_METHODES_IServiceMatiereGEP)
