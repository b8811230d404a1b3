#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How the pupil queries treat the parts of Gaev partitions, and the groups holding one.
enum TypeOptionElevesGAEV : uint8_t {
    GAEV_SansImportance, // like any other
    GAEV_Enlever,        // no pupil
    GAEV_Forcer,         // a part stands for its whole class, a group for its whole classes
    GAEV_ExistantSeulement
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionElevesGAEV, u"GAEV_SansImportance", u"GAEV_Enlever",
                          u"GAEV_Forcer", u"GAEV_ExistantSeulement")
