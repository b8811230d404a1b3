#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a resource of a timetable exchange. Rooms and staff have no table in the
// genre association. Ordinals are the stored values.
enum TypeCorrespondanceRessourceTav : uint8_t {
    MatiereTav,
    ProfTav,
    ClasseTav,
    GroupeTav,
    SalleTav,
    PersonnelTav,
};
TAV_INFO_TYPE_ENUMERATION(TypeCorrespondanceRessourceTav, u"MatiereTav", u"ProfTav", u"ClasseTav",
                          u"GroupeTav", u"SalleTav", u"PersonnelTav")
