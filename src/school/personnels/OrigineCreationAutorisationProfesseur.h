#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a teacher rights profile: the user, or which predefined one (profile 1 is a
// teacher's default, profile 2 carries the head-teacher rights, the third is the
// librarian's). Ordinals are the stored values.
enum TypeOrigineCreationAutorisationProfesseur : uint8_t {
    OCAPr_Utilisateur,
    OCAPr_Pre_Profil1,
    OCAPr_Pre_Profil2,
    OCAPr_Pre_Documentaliste
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationAutorisationProfesseur, u"OCAPr_Utilisateur",
                          u"OCAPr_Pre_Profil1", u"OCAPr_Pre_Profil2", u"OCAPr_Pre_Documentaliste")

// The name a predefined profile is created with; empty for the user's and past the last.
QString
LibelleOrigineCreationAutorisationProfesseur(TypeOrigineCreationAutorisationProfesseur AOrigine);
