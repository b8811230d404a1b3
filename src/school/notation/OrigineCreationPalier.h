#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Where a competence level comes from: the user, a customised level, or one of the
// national levels (Cycle2 to BacProAdministratif), each made once.
enum TypeOrigineCreationPalier : uint8_t {
    OCPA_Utilisateur,
    OCPA_Personnalise,
    OCPA_Cycle2,
    OCPA_Cycle3,
    OCPA_Cycle4,
    OCPA_Lycee,
    OCPA_Superieur,
    OCPA_BacPro,
    OCPA_BacProAdministratif
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationPalier, u"OCPA_Utilisateur", u"OCPA_Personnalise",
                          u"OCPA_Cycle2", u"OCPA_Cycle3", u"OCPA_Cycle4", u"OCPA_Lycee",
                          u"OCPA_Superieur", u"OCPA_BacPro", u"OCPA_BacProAdministratif")

constexpr bool EstOriginePalierPredefinie(TypeOrigineCreationPalier AOrigine) {
    return AOrigine >= OCPA_Cycle2 && AOrigine <= OCPA_BacProAdministratif;
}

// The national codes, compared exactly: "PP", "P11" and "P12" are customised levels; an
// unknown code is the user's.
TypeOrigineCreationPalier CodeVersOrigineCreationPalier(const QString &ACode);
// Empty for the user's and customised levels.
QString OrigineCreationPalierVersCode(TypeOrigineCreationPalier AOrigine);
