#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Which predefined engagement a row is; tOCEAutre for one the user added. Ordinals are the
// stored values.
enum TypeOrigineCreationEngagement : uint8_t {
    tOCEAutre,
    tOCEDelegueClasse,
    tOCEDelegueConseilVieLyceene,
    tOCEMembreConseilAdministration,
    tOCEMembreComiteEducation,
    tOCEMembreAssociationSportive
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationEngagement, u"tOCEAutre", u"tOCEDelegueClasse",
                          u"tOCEDelegueConseilVieLyceene", u"tOCEMembreConseilAdministration",
                          u"tOCEMembreComiteEducation", u"tOCEMembreAssociationSportive")
constexpr int NombreOriginesCreationEngagement = 6;

// The code and the label a predefined engagement is created with ("C", "Délégué de
// classe"); tOCEAutre has no code. Empty past the last.
QString CodeOrigineCreationEngagement(TypeOrigineCreationEngagement AOrigine);
QString LibelleOrigineCreationEngagement(TypeOrigineCreationEngagement AOrigine);
