#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "stored/contrats/ServiceSuiviAbsenceRetard.h"

#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the corrections of the pupil-absence checks ask of the absence services above: each
// operation makes its change or raises. The services layer's absence and follow-up services
// implement these beside their own operations.

// The pupils' absences.
#define TAV_METHODES_IServiceAbsenceEleve(METHODE)                                                 \
    /* Moves the absence's last place. */                                                          \
    METHODE(void, ModifierPlaceFin, (ENTREE, uint32_t, ANumeroAbsence),                            \
            (ENTREE, uint32_t, APlaceFin))                                                         \
    /* Deletes the absences, all or none. */                                                       \
    METHODE(void, Supprimer, (CONST, TCardinalDynArray, ANumeros))                                 \
    /* Deletes the absences, each as AOption says. */                                              \
    METHODE(void, SupprimerTableau, (CONST, TCardinalDynArray, ANumeros),                          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAbsenceEleve, IInterface, "{07F6BFCB-877F-4DA2-BD31-F50AD23E1709}",
                      TAV_METHODES_IServiceAbsenceEleve)
