#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a teacher function: the user, or which predefined one. Ordinals are the stored
// values.
enum TypeOrigineCreationFonctionProf : uint8_t {
    OCFP_Utilisateur,
    OCFP_Pre_Enseignement,
    OCFP_Pre_Direction,
    OCFP_Pre_Surveillant,
    OCFP_Pre_Education,
    OCFP_Pre_Documentation,
    OCFP_Pre_AssistEtr
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationFonctionProf, u"OCFP_Utilisateur",
                          u"OCFP_Pre_Enseignement", u"OCFP_Pre_Direction", u"OCFP_Pre_Surveillant",
                          u"OCFP_Pre_Education", u"OCFP_Pre_Documentation", u"OCFP_Pre_AssistEtr")

// The label a predefined function is created with ("ENSEIGNT"); empty for the user's and
// past the last.
QString LibelleOrigineCreationFonctionProf(TypeOrigineCreationFonctionProf AOrigine);
