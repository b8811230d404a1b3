#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/Note.h"

#include <QString>
#include <cstdint>

// The complementary teaching a pupil follows for the national diploma.
enum TypeEnseignementComplement : uint8_t {
    tecAucun,
    tecLangueEtCultureAntiquite,
    tecLangueEtCultureRegionale,
    tecDecouverteProfessionnelle,
    tecLanguesDesSignes,
    tecLangueVivanteEtrangere,
    tecLangueEtCultureEuropeennes
};
TAV_INFO_TYPE_ENUMERATION(TypeEnseignementComplement, u"tecAucun", u"tecLangueEtCultureAntiquite",
                          u"tecLangueEtCultureRegionale", u"tecDecouverteProfessionnelle",
                          u"tecLanguesDesSignes", u"tecLangueVivanteEtrangere",
                          u"tecLangueEtCultureEuropeennes")

// Empty for tecAucun.
QString LibelleEnseignementComplement(TypeEnseignementComplement AEnseignement);

// The level reached in the complementary teaching has no type of its own: 0 none,
// 1 objectives missed, 2 met, 3 exceeded. Its labels, long or short; empty for 0 and for a
// value beyond 3.
QString LibelleNiveauEnseignementComplement(uint8_t ANiveau, bool ACourt);
// The diploma points of a level: 0, 10 or 20 for levels 1 to 3, NoteVide for any other.
TypeNote PointsEnseignementComplement(uint8_t ANiveau);
