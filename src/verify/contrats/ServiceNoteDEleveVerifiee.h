#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the mark checks ask of the mark service above: the deletion of one mark, which makes
// its change or raises. The services layer's mark interface, declared there for the pupils'
// membership changes, cannot share its name.
#define TAV_METHODES_IServiceNoteDEleveVerifiee(METHODE)                                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroNoteDEleve),                                \
            (ENTREE, bool, AAvecMAJDevoir), (ENTREE, bool, AForcerSiCloture))
TAV_INTERFACE_DECRITE(IServiceNoteDEleveVerifiee, IInterface,
                      "{B7A3E5C1-4D28-4F96-A0B3-6C1E9D5F2A74}",
                      TAV_METHODES_IServiceNoteDEleveVerifiee)
