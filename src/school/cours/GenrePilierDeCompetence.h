#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a competence pillar. Ordinals are the stored values.
enum TypeGenrePilierDeCompetence : uint8_t {
    TGPC_Standard,
    TGPC_LVE, // modern languages
    TGPC_CompetenceNumerique
};
TAV_INFO_TYPE_ENUMERATION(TypeGenrePilierDeCompetence, u"TGPC_Standard", u"TGPC_LVE",
                          u"TGPC_CompetenceNumerique")
