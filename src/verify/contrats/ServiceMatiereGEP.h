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
TAV_INTERFACE_DECRITE(IServiceMatiereGEP, IInterface, "{E4A7C215-9B3D-4F60-8D21-6C0B95E3A7F8}",
                      TAV_METHODES_IServiceMatiereGEP)
