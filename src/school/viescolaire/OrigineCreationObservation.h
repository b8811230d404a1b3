#pragma once

#include "core/serialisation/InfoType.h"
#include "school/viescolaire/GenreObservationVS.h"

#include <cstdint>

// Who made an observation kind: a user, or one of the three predefined kinds (each at most
// once). Ordinals are the stored values.
enum TypeOrigineCreationObservation : uint8_t {
    OCO_Utilisateur,
    OCO_Pre_DefautDeCarnet,
    OCO_Pre_Encouragement,
    OCO_Pre_ObservationParents
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationObservation, u"OCO_Utilisateur",
                          u"OCO_Pre_DefautDeCarnet", u"OCO_Pre_Encouragement",
                          u"OCO_Pre_ObservationParents")

// OVS_Autres for a user's kind.
TypeGenreObservationVS GenreObservationVSDeOrigine(TypeOrigineCreationObservation AOrigine);
