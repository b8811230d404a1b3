#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made an actor of pupil files. Ordinals are the stored values.
enum TypeOrigineCreationActeurDossier : uint8_t {
    OCAD_Utilisateur,
    OCAD_Expl_LEleve,
    OCAD_Expl_UnProfesseur,
    OCAD_Expl_UnAutreEleve
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationActeurDossier, u"OCAD_Utilisateur",
                          u"OCAD_Expl_LEleve", u"OCAD_Expl_UnProfesseur", u"OCAD_Expl_UnAutreEleve")
