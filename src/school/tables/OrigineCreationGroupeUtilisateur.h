#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a group of the users base: a user, or which of the groups the users base makes
// itself. Ordinals are the stored values.
enum TypeOrigineCreationGroupeUtilisateur : uint8_t {
    OCGU_Utilisateur,
    OCGU_Admin,
    OCGU_CPE,
    OCGU_Surveillant,
    OCGU_Conseiller,
    OCGU_Encadrement,
    OCGU_Infirmerie,
    OCGU_Medecin,
    OCGU_ConseildeClasse
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationGroupeUtilisateur, u"OCGU_Utilisateur", u"OCGU_Admin",
                          u"OCGU_CPE", u"OCGU_Surveillant", u"OCGU_Conseiller", u"OCGU_Encadrement",
                          u"OCGU_Infirmerie", u"OCGU_Medecin", u"OCGU_ConseildeClasse")
