#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The punishments and their sessions, as the punishment checks change them: the whole row
// rewritten; a session made on a model and several deleted. Each raises when refused.
// Whoever needs another operation adds it here.
#define TAV_METHODES_IServicePunition(METHODE)                                                     \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroPunition), (CONST, TypePunition, APunition))
TAV_INTERFACE_DECRITE(IServicePunition, IInterface, "{69702F09-599E-48DF-A287-33D49B6FBD73}",
                      TAV_METHODES_IServicePunition)

#define TAV_METHODES_IServiceProgrammationPunition(METHODE)                                        \
    METHODE(void, CreerSurModele, (VAR, TypeProgrammationPunition, AProgrammationPunition),        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauProgrammationsPunition), \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceProgrammationPunition, IInterface,
                      "{BC54040A-453D-4FA4-B8D6-71449E9C7746}",
                      TAV_METHODES_IServiceProgrammationPunition)
