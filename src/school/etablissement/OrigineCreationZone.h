#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a zone of the pupils' orientations: the user, or which predefined one. Ordinals
// are the stored values.
enum TypeOrigineCreationZone : uint8_t {
    OCZ_Utilisateur,
    OCZ_Pre_PRAcademie,
    OCZ_Pre_Etranger,
    OCZ_Pre_PUAcademie,
    OCZ_Pre_PUHorsAcademie,
    OCZ_Pre_PUHorsSecteur,
    OCZ_Pre_PUSecteur
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationZone, u"OCZ_Utilisateur", u"OCZ_Pre_PRAcademie",
                          u"OCZ_Pre_Etranger", u"OCZ_Pre_PUAcademie", u"OCZ_Pre_PUHorsAcademie",
                          u"OCZ_Pre_PUHorsSecteur", u"OCZ_Pre_PUSecteur")
