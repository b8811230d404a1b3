/*
 * Declares the interface through which an array of generic appreciations is deleted in one call,
 * with the outcome handed back as an IResultat.
 */
#pragma once

// The generic appreciations, by the operation the deletion of their family calls.

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The list is one logical line: each line but the last needs its closing backslash, and a //
// comment inside it would swallow the entries after it.
#define TAV_METHODES_IServiceAppreciationGenerique(METHODE)                                        \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauAppreciationsGeneriques),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The types named in the list are looked up here, where it is expanded, not at its #define.
TAV_INTERFACE_DECRITE(IServiceAppreciationGenerique, IInterface,
                      "{946760E8-52DB-4734-98C3-6E409B960DB0}",
                      TAV_METHODES_IServiceAppreciationGenerique)
