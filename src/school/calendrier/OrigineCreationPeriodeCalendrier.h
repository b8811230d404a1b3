#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a calendar period: the user, the whole year, or one of the examples. Ordinals
// are the stored values.
enum TypeOrigineCreationPeriodeCalendrier : uint8_t {
    OCPC_Utilisateur,
    OCPC_Pre_AnneeComplete,
    OCPC_Expl_Trimestriel,
    OCPC_Expl_Semestriel,
    OCPC_Expl_Hebdo
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationPeriodeCalendrier, u"OCPC_Utilisateur",
                          u"OCPC_Pre_AnneeComplete", u"OCPC_Expl_Trimestriel",
                          u"OCPC_Expl_Semestriel", u"OCPC_Expl_Hebdo")
