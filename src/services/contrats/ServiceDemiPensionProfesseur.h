#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// What the calendar and availability services change of teachers: their half-board days and
// whether they are potential substitutes. The teacher service implements it.
#define TAV_METHODES_IServiceDemiPensionProfesseur(METHODE)                                        \
    METHODE(TPtr<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,            \
            (OUVERT, uint32_t, ATableauProfesseurs), (OUVERT, int32_t, AJours),                    \
            (ENTREE, bool, AAjout), (ENTREE, TypeOptionOperationTableau, AOption))                 \
    METHODE(void, ModifierRemplacantPotentiel, (ENTREE, uint32_t, ANumeroProfesseur),              \
            (ENTREE, bool, ARemplacantPotentiel))
TAV_INTERFACE_DECRITE(IServiceDemiPensionProfesseur, IInterface,
                      "{A4D07E2C-5B18-4C63-9F2E-0B7C6D18E5A3}",
                      TAV_METHODES_IServiceDemiPensionProfesseur)
