#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made the nature of an orientation move: the user (0) or the base, one nature of each
// predefined value. Ordinals are the stored values. Scoped: the bare OCN_Utilisateur is a
// level origin's.
enum class TypeOrigineCreationNature : uint8_t {
    OCN_Utilisateur,
    OCN_Pre_Apprentissage,
    OCN_Pre_Passage,
    OCN_Pre_Redoublement,
    OCN_Pre_ReOrientation,
    OCN_Pre_VieActive
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNature, u"OCN_Utilisateur", u"OCN_Pre_Apprentissage",
                          u"OCN_Pre_Passage", u"OCN_Pre_Redoublement", u"OCN_Pre_ReOrientation",
                          u"OCN_Pre_VieActive")

// The label the initial rows give a predefined nature ("Passage"...); empty for the user's.
QString LibelleNaturePredefinie(TypeOrigineCreationNature AOrigine);
