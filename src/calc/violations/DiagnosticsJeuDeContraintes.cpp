#include "calc/violations/DiagnosticsJeuDeContraintes.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

void DiagnosticCoursASaPlace(TJeuDeContraintesCours &AJeu, const TypeDateEffet &ADateEffet,
                             uint32_t ANumeroCours, TypeDomaine ADomaine,
                             TValeursPlaces &AValeursPlaces,
                             const TypeDiagnostics &ADiagnosticsInactifs,
                             TypeModeAuto AModeAutomatique) {
    TXiCours &cours = *AJeu.Base().XiCours;
    const TypeDomaine d = ADomaine * cours.GetDomaineCours(ANumeroCours);
    // Over every place: the set's single-place evaluation leaves out the potential violations
    // of the cumulated rules, which are what the violation manager records.
    AJeu.AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, d, meEvaluerCoursPlacesPossibles,
                                         nullptr, nullptr, ADiagnosticsInactifs, AValeursPlaces,
                                         AModeAutomatique);
}
