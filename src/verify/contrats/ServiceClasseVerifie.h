#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the class checks ask of the class service above: each operation makes its change or
// raises. The services layer's class service implements it beside its own interface, whose
// name it cannot share.
#define TAV_METHODES_IServiceClasseVerifie(METHODE)                                                \
    /* Gives the class a constraints row of the initial values. */                                 \
    METHODE(void, AffecterContraintesInitiales, (ENTREE, uint32_t, ANumeroClasse))                 \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroClasse), (CONST, QString, ANom))          \
    /* Deletes the class, with no blocking data and no course status forced. */                    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroClasse))
TAV_INTERFACE_DECRITE(IServiceClasseVerifie, IInterface, "{B55ACFC0-51F8-413A-9BF9-932CED79A94B}",
                      TAV_METHODES_IServiceClasseVerifie)
