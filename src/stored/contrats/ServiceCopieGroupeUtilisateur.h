#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The service that keeps the school base's copies of the users base's groups, implemented
// by the services layer. The stored school base runs its synchronisation once a base is read;
// found among the base's services.
#define TAV_METHODES_IServiceCopieGroupeUtilisateur(METHODE)                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroCopieGroupeUtilisateur),                  \
            (CONST, QString, ANom))                                                                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCopieGroupeUtilisateur))                    \
    /* AEtCopieUtilisateur: the copies of the users follow. */                                     \
    METHODE(void, Synchroniser, (ENTREE, bool, AEtCopieUtilisateur))
TAV_INTERFACE_DECRITE(IServiceCopieGroupeUtilisateur, IInterface,
                      "{E56D0E0E-1D31-4A2F-85C9-31BE8F157573}",
                      TAV_METHODES_IServiceCopieGroupeUtilisateur)
