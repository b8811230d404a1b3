#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a teacher's base was sent. Ordinals are the stored values.
enum TypeVecteurBaseProfesseur : uint8_t {
    VBP_Aucun,
    VBP_Email,
    VBP_Disquette,
};
TAV_INFO_TYPE_ENUMERATION(TypeVecteurBaseProfesseur, u"VBP_Aucun", u"VBP_Email", u"VBP_Disquette")
