#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The half-board days of staff members, as the cycle-day service changes them; the staff
// service implements it.
#define TAV_METHODES_IServiceDemiPensionPersonnel(METHODE)                                         \
    METHODE(TPtr<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,            \
            (OUVERT, uint32_t, ATableauPersonnels), (OUVERT, int32_t, AJours),                     \
            (ENTREE, bool, AAjout), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceDemiPensionPersonnel, IInterface,
                      "{3F9C6A12-E84B-4D70-B5D3-71A2C0E69B48}",
                      TAV_METHODES_IServiceDemiPensionPersonnel)
