#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a relaxation: the user, or the predefined empty one. Ordinals are the stored
// values.
enum TypeOrigineCreationRelationAssouplissementMatiereRessource : uint8_t {
    OCRAMR_Utilisateur,
    OCRAMR_Vide
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationRelationAssouplissementMatiereRessource,
                          u"OCRAMR_Utilisateur", u"OCRAMR_Vide")
