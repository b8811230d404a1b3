#pragma once

#include "school/eleves/Authentifiant.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The credential rows of the base: they are created, changed and deleted here only. Supprimer
// first hands the slot of the guardian holding the row back to him (a fresh credential of
// that kind, or none), then deletes the row.
#define TAV_METHODES_IServiceAuthentifiant(METHODE)                                                \
    METHODE(void, Creer, (VAR, TypeAuthentifiant, AAuthentifiant),                                 \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroAuthentifiant),                              \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))             \
    METHODE(void, ModifierLogin, (ENTREE, uint32_t, ANumeroAuthentifiant),                         \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierMotDePasse, (ENTREE, uint32_t, ANumeroAuthentifiant),                    \
            (CONST, TypeMotDePasseChiffre, AMotDePasse))                                           \
    METHODE(void, ModifierMasquerMotDePasse, (ENTREE, uint32_t, ANumeroAuthentifiant),             \
            (ENTREE, bool, AMasquerMotDePasse))                                                    \
    METHODE(void, FaireSurChangement, (ENTREE, uint32_t, AAncienNumero),                           \
            (ENTREE, uint32_t, ANouveauNumero))                                                    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroAuthentifiant))
TAV_INTERFACE_DECRITE(IServiceAuthentifiant, IInterface, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}",
                      TAV_METHODES_IServiceAuthentifiant)
