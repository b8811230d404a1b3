#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the class-part checks ask of the class-part service above: the deletion with no
// blocking data and no course status forced (the service's own deletion with both sets
// empty), which makes its change or raises. The services layer's wider class-part interface
// cannot share its name.
#define TAV_METHODES_IServicePartieDeClasseVerifiee(METHODE)                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPartieDeClasse))
TAV_INTERFACE_DECRITE(IServicePartieDeClasseVerifiee, IInterface,
                      "{8C3E1F52-A6D9-4B07-9E48-1D5B7A20C6F3}",
                      TAV_METHODES_IServicePartieDeClasseVerifiee)
