#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Where a nature of work comes from: the user, or one of the four natures a base holds.
// Ordinals are the stored values.
enum TypeOrigineCreationNatureTravaux : uint8_t {
    OCNT_Utilisateur,
    OCNT_EntretienGeneral,
    OCNT_EntretienTechnique,
    OCNT_Nettoyage,
    OCNT_Reparation
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNatureTravaux, u"OCNT_Utilisateur",
                          u"OCNT_EntretienGeneral", u"OCNT_EntretienTechnique", u"OCNT_Nettoyage",
                          u"OCNT_Reparation")

// Empty for the user's origin and any value past the predefined ones.
QString LibelleOrigineCreationNatureTravaux(TypeOrigineCreationNatureTravaux AOrigine);
