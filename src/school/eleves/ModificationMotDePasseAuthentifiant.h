#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a login's password was last set. Ordinals are the stored values.
enum TypeModificationMotDePasse : uint8_t {
    TMMDP_Initialisation,  // first password
    TMMDP_RecuperationTAV, // taken over from this product
    TMMDP_Utilisateur      // changed by the user
};
TAV_INFO_TYPE_ENUMERATION(TypeModificationMotDePasse, u"TMMDP_Initialisation",
                          u"TMMDP_RecuperationTAV", u"TMMDP_Utilisateur")
