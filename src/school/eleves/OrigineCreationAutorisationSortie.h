#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made an exit authorisation: the user, or which predefined one. Ordinals are the
// stored values.
enum TypeOrigineCreationAutorisationSortie : uint8_t {
    OCASo_Utilisateur,
    OCASo_Pre_Etablissement,
    OCASo_Pre_Annuelle,
    OCASo_Pre_Semaine
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationAutorisationSortie, u"OCASo_Utilisateur",
                          u"OCASo_Pre_Etablissement", u"OCASo_Pre_Annuelle", u"OCASo_Pre_Semaine")
