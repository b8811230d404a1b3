#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The service that keeps the school base's copies of the users base's users, implemented by
// the services layer; declared beside the group copies' service, whose synchronisation runs
// it, and run by the synchronisation of the users base's changes.
#define TAV_METHODES_IServiceCopieUtilisateur(METHODE)                                             \
    METHODE(void, ModifierIdentite, (ENTREE, uint32_t, ANumeroCopieUtilisateur),                   \
            (CONST, QString, ANom), (CONST, QString, APrenom))                                     \
    METHODE(void, TransfererA, (ENTREE, uint32_t, ANumeroCopieUtilisateur),                        \
            (ENTREE, uint32_t, ANumeroRemplacant))                                                 \
    METHODE(void, AffecterCopieGroupeParDefautANumero,                                             \
            (ENTREE, uint32_t, ANumeroCopieUtilisateur))                                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCopieUtilisateur))                          \
    METHODE(void, Synchroniser)                                                                    \
    METHODE(void, SynchroniserPersonnel)
TAV_INTERFACE_DECRITE(IServiceCopieUtilisateur, IInterface,
                      "{D617E6A3-14BF-4E1B-9B0C-239BF74D2753}",
                      TAV_METHODES_IServiceCopieUtilisateur)
