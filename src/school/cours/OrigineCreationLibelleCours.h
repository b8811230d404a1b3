#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a course label: the user, or which predefined one. Ordinals are the stored values.
enum TypeOrigineCreationLibelleCours : uint8_t {
    OCLC_Utilisateur,
    OCLC_Pre_General,
    OCLC_Pre_TD,
    OCLC_Pre_TP
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationLibelleCours, u"OCLC_Utilisateur", u"OCLC_Pre_General",
                          u"OCLC_Pre_TD", u"OCLC_Pre_TP")
