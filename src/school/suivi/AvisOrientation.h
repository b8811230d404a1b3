#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The class council's opinion on an orientation wish. Ordinals are the stored values.
enum TypeAvisOrientation : uint8_t {
    AVO_Aucun,
    AVO_Favorable,
    AVO_Reserve,
    AVO_Defavorable,
    AVO_TresFavorable
};
TAV_INFO_TYPE_ENUMERATION(TypeAvisOrientation, u"AVO_Aucun", u"AVO_Favorable", u"AVO_Reserve",
                          u"AVO_Defavorable", u"AVO_TresFavorable")

// Empty for AVO_Aucun, "Fav", "Rés", "Déf", "t.fav"; empty past the last.
QString LibelleCourtAvisOrientation(TypeAvisOrientation AAvis);

// Where a pupil's wish was entered.
enum TypeOrigineSaisieOrientation : uint8_t { OSO_Aucune, OSO_Internet, OSO_Dorvane, OSO_Velmar };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineSaisieOrientation, u"OSO_Aucune", u"OSO_Internet",
                          u"OSO_Dorvane", u"OSO_Velmar")

// The parents' answer to a council decision.
enum TypeReponseParent : uint8_t { TRP_Aucune, TRP_Acceptation, TRP_Refus };
TAV_INFO_TYPE_ENUMERATION(TypeReponseParent, u"TRP_Aucune", u"TRP_Acceptation", u"TRP_Refus")
