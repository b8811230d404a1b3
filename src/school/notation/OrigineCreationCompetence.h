#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where a competence element, competence or sub-item comes from.
enum TypeOrigineCreationCompetence : uint8_t {
    OCCOM_Utilisateur,
    OCCOM_BO,      // the official bulletin
    OCCOM_EDUSCOL, // the national education portal
    OCCOM_ORLEK    // supplied with the program
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationCompetence, u"OCCOM_Utilisateur", u"OCCOM_BO",
                          u"OCCOM_EDUSCOL", u"OCCOM_ORLEK")
