#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a teacher grade: the user, or which predefined one. Ordinals are the stored
// values.
enum TypeOrigineCreationGrade : uint8_t {
    OCG_Utilisateur,
    OCG_Pre_PEGC,
    OCG_Pre_AGREGE,
    OCG_Pre_AE
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationGrade, u"OCG_Utilisateur", u"OCG_Pre_PEGC",
                          u"OCG_Pre_AGREGE", u"OCG_Pre_AE")

// The label a predefined grade is created with ("PEGC"); empty for the user's and past the
// last.
QString LibelleOrigineCreationGrade(TypeOrigineCreationGrade AOrigine);
