#pragma once

#include "calc/contrats/AccesServices.h"

#include "school/types/Diagnostic.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>

class TBaseXi;
class TDiagnostics;
class TValeursPlaces;
enum TypeModeEvaluationCours : uint8_t;

// The evaluation of a course as a substitute, beside IServiceSubstitut: its arguments are
// objects of the calculation core, which a described interface cannot carry, so it stays in
// the program's process (no proxy). The substitute services implement it and register it in
// the base's extension dictionary.
struct IServiceEvaluationSubstitut : IInterface {
    TAV_GUID("{A33CFA99-8227-4D89-AED8-864DCE80467E}")
    // Fills AValPlaces and the diagnostics given (either may be nil) for ANumeroCours over
    // ADomaineEvaluation; with ADureeEvaluee 0 the course itself is evaluated.
    virtual void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                  TValeursPlaces &AValPlaces, TDiagnostics *AAvecDiagnostic,
                                  TDiagnostics *AAvecDiagAssoupli,
                                  TypeDiagnostics &ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                                  TypeDomaine ADomaineSubstitution,
                                  TypeDomaine ADomaineEvaluation) = 0;
};

// The substitute evaluation of the base; raises EProxyNonRecense_GraveNePasIgnorer without one.
inline TPtr<IServiceEvaluationSubstitut> AccesServiceEvaluationSubstitut(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceEvaluationSubstitut>(ABase);
}
