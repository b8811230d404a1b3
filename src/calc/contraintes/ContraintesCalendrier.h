#pragma once

#include "calc/contraintes/ContrainteCours.h"

// The absences of the evaluated resource: every start covering a place of an absence is
// forbidden on the absence's weeks, whatever the weeks evaluated.
class TContrainteAbsenceRessource : public TContrainteCours {
public:
    TContrainteAbsenceRessource(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                TContrainte *AContrainteMere = nullptr);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// A course of a personalised-support part keeps its weeks: every other week is forbidden.
class TContrainteChangementCycleGAEV : public TContrainteCours {
public:
    TContrainteChangementCycleGAEV(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                   TContrainte *AContrainteMere = nullptr);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// Public holidays and the weeks left without a working day: their places are forbidden on
// the weeks they fall, each holiday moved inward to the nearest working places.
class TContrainteJoursFeries : public TContrainteCours {
public:
    TContrainteJoursFeries(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                           TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                           TContrainte *AContrainteMere = nullptr);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};
