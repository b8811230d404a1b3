#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which room tool may give a course's room to another course.
enum TypeReaffectabiliteSalle : uint8_t {
    cSalleReaffectableRepartition,
    cSalleReaffectableOptimisation
};
TAV_INFO_TYPE_ENUMERATION(TypeReaffectabiliteSalle, u"cSalleReaffectableRepartition",
                          u"cSalleReaffectableOptimisation")
