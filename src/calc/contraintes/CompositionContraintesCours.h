#pragma once

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/JeuDeContraintes.h"
#include "school/types/Diagnostic.h"

#include <memory>
#include <vector>

class TBaseViVur;
class TContrainte;
class TOptimisationsCoursPeres;
class TValeursPlacesAssouplies;

// What each variant leaves out: a constraint whose diagnostics all fall here is never part of
// the set, and these diagnostics are off in every application of it.
const TypeDiagnostics &DiagnosticsAEliminerSubstitut();
const TypeDiagnostics &DiagnosticsAEliminerAnnuel();

// The constraints of one level as the composition makes them, before the variant eliminates
// any: the order is the order of application. Making them registers their diagnostics for
// violation.
std::vector<std::unique_ptr<TContrainte>>
CreerContraintesDuNiveau(TBaseViVur &ABase, TypeNiveauContrainte ANiveau, bool APourSubstitut);

// A ready set: the substitute variant or the annual one, each level made and added before the
// next is made. AOptimPere (may be nil) is the father-course optimisation of the set.
std::unique_ptr<TJeuDeContraintesCours>
CreerJeuDeContraintesCours(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
                           bool APourSubstitut);

// The calculation objects of the constraints of a base, each kept in the base's
// object-by-class dictionary, which frees them: made in this order, the substitute set without
// father-course optimisation, the annual set with AOptimPere, the relaxed values. All or
// nothing: when one cannot be registered (already open), the ones just made go and the error
// is raised again.
void OuvrirContraintesCoursDeBase(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere);
// Removes and frees them, last made first; what is not open is skipped.
void FermerContraintesCoursDeBase(TBaseViVur &ABase);

// The objects of an open base; a base not open raises the dictionary's "Classe non recensée".
TJeuDeContraintesCoursAnnuel &JeuDeContraintesCoursAnnuel(TBaseViVur &ABase);
TJeuDeContraintesSubstitut &JeuDeContraintesSubstitut(TBaseViVur &ABase);
TValeursPlacesAssouplies &ValeursPlacesAssouplies(TBaseViVur &ABase);
