#pragma once

#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The opening and closing dates of a class's orientation entries, and which stages are
// published. Ordinals are the stored values.
enum TypeDateSaisieOrientation : uint8_t {
    DSO_Debut1iereDemandeFamille,
    DSO_Fin1iereDemandeFamille,
    DSO_Debut2iemeDemandeFamille,
    DSO_Fin2iemeDemandeFamille,
    DSO_Avis,
    DSO_Decision
};
TAV_INFO_TYPE_ENUMERATION(TypeDateSaisieOrientation, u"DSO_Debut1iereDemandeFamille",
                          u"DSO_Fin1iereDemandeFamille", u"DSO_Debut2iemeDemandeFamille",
                          u"DSO_Fin2iemeDemandeFamille", u"DSO_Avis", u"DSO_Decision")
// Plain arrays, so that the descriptions name their entries by the enumerations.
using TypeDatesSaisieOrientations = TDateTime[DSO_Decision + 1];

enum TypePublierSaisieOrientation : uint8_t { PSO_DemandeFamille, PSO_Avis, PSO_Decision };
TAV_INFO_TYPE_ENUMERATION(TypePublierSaisieOrientation, u"PSO_DemandeFamille", u"PSO_Avis",
                          u"PSO_Decision")
using TypePublierSaisieOrientations = bool[PSO_Decision + 1];
