#pragma once

#include "school/familles/Historique.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the history checks ask of the history service above: each operation makes its change
// or raises. The services layer's history service implements it beside its own interface,
// whose name it cannot share.
#define TAV_METHODES_IServiceHistoriqueVerifie(METHODE)                                            \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroHistorique),                                 \
            (VAR, TypeHistorique, AHistorique))                                                    \
    METHODE(void, ModifierIdentPere, (ENTREE, uint32_t, ANumeroHistorique),                        \
            (ENTREE, uint32_t, AIdentPere))
TAV_INTERFACE_DECRITE(IServiceHistoriqueVerifie, IInterface,
                      "{5AFC6DB0-2668-4699-9D07-A4EAACCF2B8F}",
                      TAV_METHODES_IServiceHistoriqueVerifie)
