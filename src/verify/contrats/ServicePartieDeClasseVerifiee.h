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

// The links between parts of a class that the link checks of personalised-support parts make
// and undo; each makes its change or raises. The services layer's part-management interface,
// wider, cannot share its name.
#define TAV_METHODES_IServiceGestionPartiesVerifiee(METHODE)                                       \
    METHODE(void, LierLesParties, (ENTREE, uint32_t, ANumeroPartie1),                              \
            (ENTREE, uint32_t, ANumeroPartie2), (ENTREE, bool, AObligatoire),                      \
            (ENTREE, bool, AForcerSuppressionSubstituts))                                          \
    METHODE(void, DelierLesParties, (ENTREE, uint32_t, ANumeroPartie1),                            \
            (ENTREE, uint32_t, ANumeroPartie2))
TAV_INTERFACE_DECRITE(IServiceGestionPartiesVerifiee, IInterface,
                      "{47B0D2E6-91C3-4F5A-8D7E-3A6C0F1B92D8}",
                      TAV_METHODES_IServiceGestionPartiesVerifiee)
