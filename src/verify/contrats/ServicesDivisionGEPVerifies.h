#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the national-division checks ask of the services above: each operation makes its
// change or raises. The services layer's division and class services implement them beside
// their own wider interfaces, whose names they cannot share.

// The divisions imported from the national files.
#define TAV_METHODES_IServiceDivisionGEPVerifiee(METHODE)                                          \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroDivision), (CONST, QString, ANom))        \
    /* ADeferencerGEP: the classes and pupils naming it lose it first. */                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDivision), (ENTREE, bool, ADeferencerGEP))
TAV_INTERFACE_DECRITE(IServiceDivisionGEPVerifiee, IInterface,
                      "{34E6E451-3452-403A-AC52-B9925A0AD30E}",
                      TAV_METHODES_IServiceDivisionGEPVerifiee)

// A class's national division; 0 detaches it.
#define TAV_METHODES_IServiceClasseDivisionGEPVerifiee(METHODE)                                    \
    METHODE(void, ModifierDivisionGEP, (ENTREE, uint32_t, ANumeroClasse),                          \
            (ENTREE, uint32_t, ANumeroDivision), (ENTREE, bool, AUpdateNomDivisionGEP))
TAV_INTERFACE_DECRITE(IServiceClasseDivisionGEPVerifiee, IInterface,
                      "{23CB839F-F3E8-4525-8DA3-90FA557749C1}",
                      TAV_METHODES_IServiceClasseDivisionGEPVerifiee)
