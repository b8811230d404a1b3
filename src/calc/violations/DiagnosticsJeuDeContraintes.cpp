#include "calc/violations/DiagnosticsJeuDeContraintes.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

void DiagnosticCoursASaPlace(TJeuDeContraintesCours &AJeu, const TypeDateEffet &ADateEffet,
                             uint32_t ANumeroCours, TypeDomaine ADomaine,
                             TValeursPlaces &AValeursPlaces,
                             const TypeDiagnostics &ADiagnosticsInactifs, TypeModeAuto) {
    TXiCours &cours = *AJeu.Base().XiCours;
    const TypeDomaine d = ADomaine * cours.GetDomaineCours(ANumeroCours);
    AJeu.DiagnosticCoursAPlaceUnique(ADateEffet, ANumeroCours, d, cours.GetPlace(ANumeroCours),
                                     AValeursPlaces, ADiagnosticsInactifs, nullptr, false);
}
