#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who linked a grading period to a level: the user, or the making of a mock exam. Ordinals
// are the stored values.
enum TypeOrigineCreationRelationNiveauperiodeNotation : uint8_t {
    OCRNPN_Utilisateur,
    OCRNPN_Expl_3iemeBrevetBlanc,
    OCRNPN_Expl_TerminaleBacBlanc
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationRelationNiveauperiodeNotation, u"OCRNPN_Utilisateur",
                          u"OCRNPN_Expl_3iemeBrevetBlanc", u"OCRNPN_Expl_TerminaleBacBlanc")
