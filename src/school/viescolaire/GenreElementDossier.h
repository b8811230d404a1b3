#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of school-life event attached to a pupil file; chooses the table an element's
// number names. Ordinals are the stored values.
enum TypeGenreElementDossier : uint8_t {
    GE_Absence,
    GE_Retard,
    GE_Dispense,
    GE_Punition,
    GE_Sanction,
    GE_Communication,
    GE_ConvocationVS,
    GE_AbsenceRepas,
    GE_AbsenceInternat,
    GE_PassageInfirmerie,
    GE_Incident
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreElementDossier, u"GE_Absence", u"GE_Retard", u"GE_Dispense",
                          u"GE_Punition", u"GE_Sanction", u"GE_Communication", u"GE_ConvocationVS",
                          u"GE_AbsenceRepas", u"GE_AbsenceInternat", u"GE_PassageInfirmerie",
                          u"GE_Incident")
