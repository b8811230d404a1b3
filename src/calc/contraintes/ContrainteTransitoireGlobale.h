#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "school/cours/ContrainteMatiereClasse.h"

class TContrainteCoupleMatieres;

// A subject-pair rule judged on where all the cousins of the pair lie in the cycle: its
// cousins are only recorded, its Finaliser forbids. Its violations span the whole cycle with
// a transient range, which the violation manager never records.
class TContrainteTransitoireGlobale : public TContrainteIndirecteCours {
public:
    TContrainteTransitoireGlobale(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                  TypeDiagnostic ADiagnosticPourViolation,
                                  TContrainteCoupleMatieres &ACouple);

protected:
    // The whole cycle as the violation's range, named after the couple's rule of kind AType.
    void PlagerViolationGlobale(TypeIncompatibiliteMatiereClasse AType);
    TContrainteCoupleMatieres &Couple() const { return FCouple; }

private:
    TContrainteCoupleMatieres &FCouple;
};
