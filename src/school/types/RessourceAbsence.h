#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kinds of school-life event an absence follow-up concerns. Ordinals are the stored values.
enum TypeRessourceAbsence : uint8_t {
    TR_Absence,
    TR_Retard,
    TR_AbsenceRepas,
    TR_Exclusion,
    TR_Infirmerie,
    TR_AbsenceInternat,
    TR_ExclusionInternat,
    TR_ExclusionDP,
    TR_Sanction,
    TR_ConvocationVS,
    TR_Incident,
    TR_Punition
};
TAV_INFO_TYPE_ENUMERATION(TypeRessourceAbsence, u"TR_Absence", u"TR_Retard", u"TR_AbsenceRepas",
                          u"TR_Exclusion", u"TR_Infirmerie", u"TR_AbsenceInternat",
                          u"TR_ExclusionInternat", u"TR_ExclusionDP", u"TR_Sanction",
                          u"TR_ConvocationVS", u"TR_Incident", u"TR_Punition")
