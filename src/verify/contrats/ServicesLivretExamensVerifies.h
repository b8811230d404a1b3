#pragma once

#include "school/etablissement/OrigineCreationExamenScolaire.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the exam checks ask of the exam service above: the change of an exam's origin, which
// makes its change or raises.
#define TAV_METHODES_IServiceExamenScolaireVerifie(METHODE)                                        \
    METHODE(void, ModifierOrigineCreation, (ENTREE, uint32_t, ANumeroExamenScolaire),              \
            (ENTREE, TypeOrigineCreationExamenScolaire, AOrigine))
TAV_INTERFACE_DECRITE(IServiceExamenScolaireVerifie, IInterface,
                      "{E2C84A17-6B3F-4D09-9A51-3F7D2B8C0E46}",
                      TAV_METHODES_IServiceExamenScolaireVerifie)

// What the report-book checks ask of the report-book evaluation service above: the deletion
// of one evaluation, which makes its change or raises.
#define TAV_METHODES_IServiceEvaluationLivretScolaireVerifiee(METHODE)                             \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEvaluationLivretScolaire))
TAV_INTERFACE_DECRITE(IServiceEvaluationLivretScolaireVerifiee, IInterface,
                      "{A46F1D2B-8C53-4E70-B9D4-2E6A0C7F5B13}",
                      TAV_METHODES_IServiceEvaluationLivretScolaireVerifiee)
