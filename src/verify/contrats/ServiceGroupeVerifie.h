#pragma once

#include "school/types/GenreNotation.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the group checks ask of the group service above: each operation makes its change or
// raises. The services layer's group service implements it beside its own interface, whose
// name it cannot share.
#define TAV_METHODES_IServiceGroupeVerifie(METHODE)                                                \
    METHODE(void, ModifierNomTav, (ENTREE, uint32_t, ANumeroGroupe), (CONST, QString, ANomTav))    \
    METHODE(void, ModifierNomDorvane, (ENTREE, uint32_t, ANumeroGroupe),                           \
            (CONST, QString, ANomDorvane))                                                         \
    METHODE(void, ModifierGenreNotation, (ENTREE, uint32_t, ANumeroGroupe),                        \
            (ENTREE, TypeGenreNotation, AGenreNotation))                                           \
    /* Deletes the group, with no blocking data and no course status forced: the service's         \
       deletion with both sets empty. */                                                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGroupe))
TAV_INTERFACE_DECRITE(IServiceGroupeVerifie, IInterface, "{F6871963-4E6A-4B9D-A84E-EA545002B07C}",
                      TAV_METHODES_IServiceGroupeVerifie)
