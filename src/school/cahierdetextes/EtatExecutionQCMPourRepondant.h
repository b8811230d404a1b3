#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where one respondent stands in a questionnaire run. Ordinals are the stored values.
enum TypeEtatExecutionQCMPourRepondant : uint8_t {
    EQR_EnCours,
    EQR_Termine,
    EQR_DureeMaxDepassee,
    EQR_ARefaire
};
TAV_INFO_TYPE_ENUMERATION(TypeEtatExecutionQCMPourRepondant, u"EQR_EnCours", u"EQR_Termine",
                          u"EQR_DureeMaxDepassee", u"EQR_ARefaire")
