#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the imported-group check asks of the imported-group service above: each operation
// makes its change or raises.
#define TAV_METHODES_IServiceGroupeGEP(METHODE)                                                    \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroGroupeGEP), (CONST, QString, ANom))       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGroupeGEP), (ENTREE, bool, ADeferencerGEP))
TAV_INTERFACE_DECRITE(IServiceGroupeGEP, IInterface, "{9355D215-2EC0-4D53-A99C-F91DB58646E8}",
                      TAV_METHODES_IServiceGroupeGEP)
