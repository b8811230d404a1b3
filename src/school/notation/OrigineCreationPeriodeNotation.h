#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a grading period came to exist. Ordinals are the stored values: 1 to 6 the official
// periods, 7 to 10 the examples, 11 the make-up period.
enum TypeOrigineCreationPeriodeNotation : uint8_t {
    OCPN_Utilisateur,
    OCPN_Pre_Trimestre1,
    OCPN_Pre_Trimestre2,
    OCPN_Pre_Trimestre3,
    OCPN_Pre_Semestre1,
    OCPN_Pre_Semestre2,
    OCPN_Pre_Annuelle,
    OCPN_Expl_BacBlanc,
    OCPN_Expl_BrevetBlanc,
    OCPN_Expl_HorsPeriode,
    OCPN_Expl_CCF,
    OCPN_Pre_Rattrapage
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationPeriodeNotation, u"OCPN_Utilisateur",
                          u"OCPN_Pre_Trimestre1", u"OCPN_Pre_Trimestre2", u"OCPN_Pre_Trimestre3",
                          u"OCPN_Pre_Semestre1", u"OCPN_Pre_Semestre2", u"OCPN_Pre_Annuelle",
                          u"OCPN_Expl_BacBlanc", u"OCPN_Expl_BrevetBlanc", u"OCPN_Expl_HorsPeriode",
                          u"OCPN_Expl_CCF", u"OCPN_Pre_Rattrapage")

// The origins of the six official periods.
constexpr bool EstOrigineOfficielle(TypeOrigineCreationPeriodeNotation AOrigine) {
    return AOrigine >= OCPN_Pre_Trimestre1 && AOrigine <= OCPN_Pre_Annuelle;
}
