#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The half-board days of classes, as the cycle-day service changes them; the class service
// implements it beside its own interface.
#define TAV_METHODES_IServiceDemiPensionClasse(METHODE)                                            \
    METHODE(TPtr<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,            \
            (OUVERT, uint32_t, ATableauClasses), (OUVERT, int32_t, ATableauIndicesJours),          \
            (ENTREE, bool, AAjout), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceDemiPensionClasse, IInterface,
                      "{6E2B8C41-3D97-4F05-A1C6-82D5E7B0F934}",
                      TAV_METHODES_IServiceDemiPensionClasse)
