#pragma once

// The council sessions have no stored form yet: a test makes the same one in the source base
// and in the base read into, which then gives it the same identifier.

#include "stored/NetBaseEcoleEssai.h"

#include "school/conseils/SessionConseil.h"
#include "school/notation/PeriodeNotation.h"

inline uint32_t SessionConseilEssai(TBasesEcole &AB) {
    TypeSessionConseil s{};
    s.Libelle = QStringLiteral("Conseils T1");
    s.NumeroPeriodeNotation = AB.Base->XiPeriodeNotation->TousLesNumeros().first();
    return AB.Base->XiSessionConseil->Creer(s);
}
