#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a symptom: the user (0) or the base, one row of each predefined value. Ordinals are
// the stored values.
enum TypeOrigineCreationSymptomeMedical : uint8_t {
    OCSM_Utilisateur,
    OCSM_Pre_Brulure,
    OCSM_Pre_Coupure,
    OCSM_Pre_Fievre,
    OCSM_Pre_Foulure,
    OCSM_Pre_MauxDeTete,
    OCSM_Pre_MauxDeVentre,
    OCSM_Pre_MembreCasse
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationSymptomeMedical, u"OCSM_Utilisateur",
                          u"OCSM_Pre_Brulure", u"OCSM_Pre_Coupure", u"OCSM_Pre_Fievre",
                          u"OCSM_Pre_Foulure", u"OCSM_Pre_MauxDeTete", u"OCSM_Pre_MauxDeVentre",
                          u"OCSM_Pre_MembreCasse")
