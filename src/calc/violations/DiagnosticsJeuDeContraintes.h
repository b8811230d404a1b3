#pragma once

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"

#include <cstdint>

class TValeursPlaces;

// The course evaluated for its own place on ADomaine ∩ its weeks, into AValeursPlaces: read
// at its real place (a child's: its father's plus its own). A missing course raises the course
// table's EExceptionArticleInexistant.
void DiagnosticCoursASaPlace(TJeuDeContraintesCours &AJeu, const TypeDateEffet &ADateEffet,
                             uint32_t ANumeroCours, TypeDomaine ADomaine,
                             TValeursPlaces &AValeursPlaces,
                             const TypeDiagnostics &ADiagnosticsInactifs,
                             TypeModeAuto AModeAutomatique);
