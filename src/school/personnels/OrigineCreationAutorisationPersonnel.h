#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a staff rights profile: the user, or the predefined profile, which new staff rows
// take. Ordinals are the stored values.
enum TypeOrigineCreationAutorisationPersonnel : uint8_t { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationAutorisationPersonnel, u"OCAPe_Utilisateur",
                          u"OCAPe_Pre_Profil1")
