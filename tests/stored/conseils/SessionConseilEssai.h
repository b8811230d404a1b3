#pragma once

// A council session of a test's base, for the councils and times that name one.

#include "stored/NetBaseEcoleEssai.h"

#include "school/conseils/SessionConseil.h"
#include "school/notation/PeriodeNotation.h"

inline uint32_t SessionConseilEssai(TBasesEcole &AB) {
    TypeSessionConseil s{};
    s.Libelle = QStringLiteral("Conseils T1");
    s.NumeroPeriodeNotation = AB.Base->XiPeriodeNotation->TousLesNumeros().first();
    return AB.Base->XiSessionConseil->Creer(s);
}
