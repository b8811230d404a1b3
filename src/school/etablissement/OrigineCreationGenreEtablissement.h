#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made an establishment genre: the user, the base's empty genre, or which predefined
// one. Ordinals are the stored values.
enum TypeOrigineCreationGenreEtablissement : uint8_t {
    OCGE_Utilisateur,
    OCGE_Vide,
    OCGE_Pre_College,
    OCGE_Pre_Lycee,
    OCGE_Primaire
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationGenreEtablissement, u"OCGE_Utilisateur", u"OCGE_Vide",
                          u"OCGE_Pre_College", u"OCGE_Pre_Lycee", u"OCGE_Primaire")
