#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a link between an alternance, a calendar period and a calendar. Ordinals are
// the stored values; the empty link exists once.
enum TypeOrigineCreationRAPCC : uint8_t {
    OCRAPCC_Utilisateur,
    OCRAPCC_Vide,
    OCRAPCC_Pre_AltVidePeAnnuelle,
    OCRAPCC_Pre_AltVidePeriode,
    OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
    OCRAPCC_Expl_Trimestrielles,
    OCRAPCC_Expl_Semestrielles,
    OCRAPCC_Expl_Hebdo
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationRAPCC, u"OCRAPCC_Utilisateur", u"OCRAPCC_Vide",
                          u"OCRAPCC_Pre_AltVidePeAnnuelle", u"OCRAPCC_Pre_AltVidePeriode",
                          u"OCRAPCC_Expl_AltAnnuellesPeAnnuelle", u"OCRAPCC_Expl_Trimestrielles",
                          u"OCRAPCC_Expl_Semestrielles", u"OCRAPCC_Expl_Hebdo")
