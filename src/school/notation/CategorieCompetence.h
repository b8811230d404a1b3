#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where a competence stands against the common base. Scoped: its short names would clash.
enum class TypeCategorieCompetence : uint8_t {
    Aucune,
    Socle,
    AncienSocle, // the former common base
    HorsSocle,
    ParMatiere,
    Transversale
};
TAV_INFO_TYPE_ENUMERATION(TypeCategorieCompetence, u"Aucune", u"Socle", u"AncienSocle",
                          u"HorsSocle", u"ParMatiere", u"Transversale")
