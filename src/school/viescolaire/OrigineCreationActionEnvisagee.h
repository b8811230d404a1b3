#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made an action that may follow an incident: a user, or one of the predefined actions
// (each at most once). Ordinals are the stored values.
enum TypeOrigineCreationActionEnvisagee : uint8_t {
    OCAE_Utilisateur,
    OCAE_AppelGendarmerie,
    OCAE_AppelPolice,
    OCAE_AppelPompiers,
    OCAE_AppelSAMU,
    OCAE_DepotPlainte
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationActionEnvisagee, u"OCAE_Utilisateur",
                          u"OCAE_AppelGendarmerie", u"OCAE_AppelPolice", u"OCAE_AppelPompiers",
                          u"OCAE_AppelSAMU", u"OCAE_DepotPlainte")
