#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// A pupil's yearly attendance as the Italian report card states it.
enum TypeAssiduiteAnnuelleItalienne : uint8_t {
    taaiNone,
    taaiAuMoinsles3Quarts,
    taaiMoinsDes3QuartsAvecDispence,
    taaiMoinsDes3Quarts
};
TAV_INFO_TYPE_ENUMERATION(TypeAssiduiteAnnuelleItalienne, u"taaiNone", u"taaiAuMoinsles3Quarts",
                          u"taaiMoinsDes3QuartsAvecDispence", u"taaiMoinsDes3Quarts")

// In the interface language.
QString LibelleAssiduiteItalienne(TypeAssiduiteAnnuelleItalienne AValeur);
// The first value whose label equals ALibelle exactly; taaiNone when none does.
TypeAssiduiteAnnuelleItalienne AssiduiteItalienneDeLibelle(const QString &ALibelle);
// The label of an attendance rate: from 0.75 to 1.0 at least three quarters, below it less
// (AMoinsDesTroisQuarts set); above 1.0 or not a number, none. The exemption is never
// inferred from a rate.
QString LibelleAssiduiteSelonTaux(double ATaux, bool &AMoinsDesTroisQuarts);
