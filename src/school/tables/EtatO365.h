#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where an Office 365 account stands with the outside service. Ordinals are the stored values.
enum TypeEtatO365 : uint8_t {
    EO_DemandeCreation,
    EO_EchecCreation,
    EO_Normal,
    EO_DemandeModification,
    EO_EchecModification,
    EO_Fantome,
    EO_DemandeSuppression
};
TAV_INFO_TYPE_ENUMERATION(TypeEtatO365, u"EO_DemandeCreation", u"EO_EchecCreation", u"EO_Normal",
                          u"EO_DemandeModification", u"EO_EchecModification", u"EO_Fantome",
                          u"EO_DemandeSuppression")
