#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a disciplinary pole: the user, or which predefined one (the empty pole and the
// three exploration poles). Ordinals are the stored values.
enum TypeOrigineCreationPoleDisciplinaire : uint8_t {
    OCPD_Utilisateur,
    OCPD_Vide,
    OCPD_Expl_Artistique,
    OCPD_Expl_Litteraire,
    OCPD_Expl_Scientifique
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationPoleDisciplinaire, u"OCPD_Utilisateur", u"OCPD_Vide",
                          u"OCPD_Expl_Artistique", u"OCPD_Expl_Litteraire",
                          u"OCPD_Expl_Scientifique")
