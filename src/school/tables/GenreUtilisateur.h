#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a user of the users base. Ordinals are the stored values.
enum TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
TAV_INFO_TYPE_ENUMERATION(TypeGenreUtilisateur, u"GU_SuperUtilisateur", u"GU_Invite", u"GU_ENT",
                          u"GU_SSO", u"GU_Standard")
