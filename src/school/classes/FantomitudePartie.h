#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Whether a class part is a ghost: one the class can stand in for, or one whose sister parts
// are all together. Ordinals are the stored values.
enum TypeFantomitudePartie : uint8_t {
    fPartieNonFantome,
    fPartieFantomeSubstituableClasse,
    fPartieFantomeCarToutesSoeursEnsembles
};
TAV_INFO_TYPE_ENUMERATION(TypeFantomitudePartie, u"fPartieNonFantome",
                          u"fPartieFantomeSubstituableClasse",
                          u"fPartieFantomeCarToutesSoeursEnsembles")
