#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a kind of internship cost: the user, or one of the four predefined kinds.
// Ordinals are the stored values.
enum TypeOrigineCreationNatureFrais : uint8_t {
    OCNF_Utilisateur,
    OCNF_Transport,
    OCNF_Restauration,
    OCNF_Hebergement,
    OCNF_Veture
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNatureFrais, u"OCNF_Utilisateur", u"OCNF_Transport",
                          u"OCNF_Restauration", u"OCNF_Hebergement", u"OCNF_Veture")

bool EstNatureFraisPredefinie(TypeOrigineCreationNatureFrais AOrigine);
// Empty for the user's.
QString LibelleOrigineNatureFrais(TypeOrigineCreationNatureFrais AOrigine);
