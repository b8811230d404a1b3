#pragma once

// The general coefficients of subjects and the classes of coefficient simulations, which the
// class deletion below their services removes.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/etablissement/Coefficient.h"
#include "school/familles/CoefficientGeneral.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// A coefficient must be a finite number; one of the predefined grading periods is recorded on
// the first of them.
#define TAV_METHODES_IServiceCoefficientGeneral(METHODE)                                           \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroMatiere),                                       \
            (ENTREE, uint32_t, ANumeroSimulation), (ENTREE, uint32_t, ANumeroJeuCoefficient),      \
            (ENTREE, uint32_t, ANumeroClasse), (ENTREE, TypeCoefficient, ACoefficient),            \
            (ENTREE, uint32_t, ANumeroPeriodeNotation), (SORTIE, uint32_t, ANumeroCree))           \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroCoefficientGeneral),                         \
            (VAR, TypeCoefficientGeneral, ACoefficientGeneral))                                    \
    METHODE(void, ModifierValeurCoefficient, (ENTREE, uint32_t, ANumeroCoefficientGeneral),        \
            (ENTREE, TypeCoefficient, ACoefficient))                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoefficientGeneral))                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCoefficientGeneral),     \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCoefficientGeneral, IInterface,
                      "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}",
                      TAV_METHODES_IServiceCoefficientGeneral)

// Linking a class gives its simulation a zero coefficient for each marked subject the class is
// taught; unlinking keeps them.
#define TAV_METHODES_IServiceRelationClasseSimulation(METHODE)                                     \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroCLasse), (ENTREE, uint32_t, ANumeroSimulation), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroSimulation),                                 \
            (OUVERT, uint32_t, ATableauClasseMoins), (OUVERT, uint32_t, ATableauClassePlus))       \
    METHODE(void, ModifierTableau, (OUVERT, uint32_t, ATableauSimulation),                         \
            (OUVERT, uint32_t, ATableauClasseMoins), (OUVERT, uint32_t, ATableauClassePlus),       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationClasseSimulation))
TAV_INTERFACE_DECRITE(IServiceRelationClasseSimulation, IInterface,
                      "{08ECA63F-E893-4763-890C-B0C553BD0713}",
                      TAV_METHODES_IServiceRelationClasseSimulation)
