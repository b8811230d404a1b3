#pragma once

#include "calc/contraintes/ContrainteCours.h"

class TValeursIntermediaires;

// A class course marked to respect the recesses does not run across an active one: a start
// place from which it would hold both the place before the recess and the recess itself is
// forbidden.
class TContrainteRecreation : public TContrainteCours {
public:
    TContrainteRecreation(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                          TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                          TContrainte *AContrainteMere = nullptr);
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // One unit per start place, borrowed from the values for one application.
    TValeursIntermediaires *FValeursIntermediaires = nullptr;
    TypeDomaine FDomaine;
};
