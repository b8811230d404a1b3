#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a resource's place in a class's teaching team differs from what the timetable implies.
enum TypePersonnalisationEquipePedagogique : uint8_t { PEP_EnMoins, PEP_EnPlus };
TAV_INFO_TYPE_ENUMERATION(TypePersonnalisationEquipePedagogique, u"PEP_EnMoins", u"PEP_EnPlus")
