#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The statistical category of an absence motive. Ordinals are the stored values.
enum TypeStatutDEP : uint8_t {
    depAucun,
    depFormationContinue,
    depSystemeEducatif,
    depRaisonIndividuelle
};
TAV_INFO_TYPE_ENUMERATION(TypeStatutDEP, u"depAucun", u"depFormationContinue",
                          u"depSystemeEducatif", u"depRaisonIndividuelle")
