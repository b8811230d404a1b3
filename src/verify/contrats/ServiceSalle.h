#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the room checks ask of the room service above: the rename, and the deletion with no
// blocking data and no course status forced; each makes its change or raises.
#define TAV_METHODES_IServiceSalle(METHODE)                                                        \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroSalle), (CONST, QString, ANom))           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSalle))
TAV_INTERFACE_DECRITE(IServiceSalle, IInterface, "{B4E27C91-5D3A-4F68-9A1E-7C05D2B83F46}",
                      TAV_METHODES_IServiceSalle)
