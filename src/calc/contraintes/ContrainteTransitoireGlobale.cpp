/*
 * Gives subject-pair rules judged over the whole cycle a shared way to set the range and rule
 * number of their violations.
 */
#include "calc/contraintes/ContrainteTransitoireGlobale.h"

#include "calc/contraintes/ContraintesMatieres.h"

TContrainteTransitoireGlobale::TContrainteTransitoireGlobale(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainteCoupleMatieres &ACouple)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, &ACouple),
      FCouple(ACouple) {}

void TContrainteTransitoireGlobale::PlagerViolationGlobale(TypeIncompatibiliteMatiereClasse AType) {
    const uint32_t places = ContexteCours()->InfoBase.PlacesParCycle;
    // An empty cycle gives the range 0 to 0, as places - 1 would wrap round.
    PlagerViolation(0, places ? places - 1 : 0, pvTransitoire, UINT32_MAX, UINT32_MAX);
    Violable().PreViolation.FIdentite.FNumeroContrainteMatiere = FCouple.NumeroContrainte(AType);
}
