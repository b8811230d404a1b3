#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the address check asks of the address service above: delete an address, or raise.
// The services layer's address service, whose interface is wider, implements it beside its
// own.
#define TAV_METHODES_IServiceCoordonneesVerifie(METHODE)                                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoordonnees))
TAV_INTERFACE_DECRITE(IServiceCoordonneesVerifie, IInterface,
                      "{6B2F94D1-8A37-4E05-9C1B-D47E02A3F5C8}",
                      TAV_METHODES_IServiceCoordonneesVerifie)
