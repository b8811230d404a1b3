#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a theme of the interdisciplinary practical teachings: the user, or which national
// theme it is. Ordinals are the stored values.
enum TypeOrigineCreationThematiqueEPI : uint8_t {
    OCTEPI_Utilisateur,
    OCTEPI_SAN,
    OCTEPI_ART,
    OCTEPI_EDD,
    OCTEPI_ICC,
    OCTEPI_LGA,
    OCTEPI_LGE,
    OCTEPI_PRO,
    OCTEPI_STS
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationThematiqueEPI, u"OCTEPI_Utilisateur", u"OCTEPI_SAN",
                          u"OCTEPI_ART", u"OCTEPI_EDD", u"OCTEPI_ICC", u"OCTEPI_LGA", u"OCTEPI_LGE",
                          u"OCTEPI_PRO", u"OCTEPI_STS")

// The label a national theme is created with; empty for the user's and past the last.
QString LibelleOrigineCreationThematiqueEPI(TypeOrigineCreationThematiqueEPI AOrigine);
