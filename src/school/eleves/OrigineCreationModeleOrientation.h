#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where an orientation-statistics model comes from: the user, or one of the five models
// every base holds. Ordinals are the stored values.
enum TypeOrigineCreationModeleOrientation : uint8_t {
    OCMO_Utilisateur,
    OCMO_Pre_Standard,
    OCMO_Pre_CSP,
    OCMO_Pre_Secteur,
    OCMO_Pre_EtablissementOrigine,
    OCMO_Pre_FillesGarcons
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationModeleOrientation, u"OCMO_Utilisateur",
                          u"OCMO_Pre_Standard", u"OCMO_Pre_CSP", u"OCMO_Pre_Secteur",
                          u"OCMO_Pre_EtablissementOrigine", u"OCMO_Pre_FillesGarcons")
