#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made an infirmary intervention type: the user (0) or the base, one row of each predefined
// value. Ordinals are the stored values.
enum TypeOrigineCreationTypeInterventionInfirmerie : uint8_t {
    OCTIII_Utilisateur,
    OCTIII_Pre_Brev,
    OCTIII_Pre_Prolongee,
    OCTIII_Pre_Temporaire
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationTypeInterventionInfirmerie, u"OCTIII_Utilisateur",
                          u"OCTIII_Pre_Brev", u"OCTIII_Pre_Prolongee", u"OCTIII_Pre_Temporaire")

// The label the initial rows give a predefined value; empty for the user's.
QString LibelleOrigineCreationTypeInterventionInfirmerie(
    TypeOrigineCreationTypeInterventionInfirmerie AOrigine);
