#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a school-life element followed up or written to about; chooses the table an
// element's number names (pupil absences, latenesses, missed meals, boarding absences).
// Ordinals are the stored values.
enum TypeGenreAbsenceRetard : uint8_t {
    GAR_Absence,
    GAR_Retard,
    GAR_AbsenceRepas,
    GAR_AbsenceInternat
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreAbsenceRetard, u"GAR_Absence", u"GAR_Retard",
                          u"GAR_AbsenceRepas", u"GAR_AbsenceInternat")
