#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a teacher's support nature row: the user, or which predefined one. Ordinals are the
// stored values.
enum TypeOrigineCreationNatureSupport : uint8_t {
    OCNS_Utilisateur,
    OCNS_Pre_BMP,
    OCNS_Pre_CH,
    OCNS_Pre_PEPS,
    OCNS_Pre_SNB
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNatureSupport, u"OCNS_Utilisateur", u"OCNS_Pre_BMP",
                          u"OCNS_Pre_CH", u"OCNS_Pre_PEPS", u"OCNS_Pre_SNB")

// The label a predefined row is created with; empty for the user's and past the last.
QString LibelleOrigineCreationNatureSupport(TypeOrigineCreationNatureSupport AOrigine);
