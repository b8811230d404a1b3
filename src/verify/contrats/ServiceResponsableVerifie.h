#pragma once

#include "school/familles/Responsable.h"
#include "school/lieux/Coordonnees.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the guardian checks ask of the guardian service above: each operation makes its change
// or raises. The services layer's guardian service implements it beside its own interface,
// which has no SMS consent operation.
#define TAV_METHODES_IServiceResponsableVerifie(METHODE)                                           \
    METHODE(void, AffecterAuthentifiantParDefaut, (ENTREE, uint32_t, ANumeroResponsable))          \
    METHODE(void, AffecterAuthentifiantENTParDefaut, (ENTREE, uint32_t, ANumeroResponsable))       \
    METHODE(void, ModifierAutorisationSMS, (ENTREE, uint32_t, ANumeroResponsable),                 \
            (ENTREE, bool, AAutorise))                                                             \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroResponsable),                       \
            (VAR, TypeResponsable, AResponsable))                                                  \
    METHODE(void, ModifierSurModeleAvecCoordonnees, (ENTREE, uint32_t, ANumeroResponsable),        \
            (VAR, TypeResponsable, AResponsable), (VAR, TypeCoordonnees, ACoordonnees))            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroResponsable))
TAV_INTERFACE_DECRITE(IServiceResponsableVerifie, IInterface,
                      "{7D36CA6E-2C32-4FEC-B6CD-8C6C9A24E42F}",
                      TAV_METHODES_IServiceResponsableVerifie)
