#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a staff function: the user, or which predefined one. An enum class, since
// OCFP_Utilisateur also names the teacher functions' user origin. Ordinals are the stored
// values.
enum class TypeOrigineCreationFonctionPersonnel : uint8_t {
    OCFP_Utilisateur,
    OCFP_Professeur,
    OCFP_AssistanteSociale,
    OCFP_Proviseur,
    OCFP_Surveillant,
    OCFP_CPE,
    OCFP_Medecin,
    OCFP_Infirmier
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationFonctionPersonnel, u"OCFP_Utilisateur",
                          u"OCFP_Professeur", u"OCFP_AssistanteSociale", u"OCFP_Proviseur",
                          u"OCFP_Surveillant", u"OCFP_CPE", u"OCFP_Medecin", u"OCFP_Infirmier")
constexpr int NombreOriginesCreationFonctionPersonnel = 8;

// The label of an origin, which a predefined function takes as its name ("Médecin
// scolaire"); empty past the last.
QString LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);
