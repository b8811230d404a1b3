#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The classification of a course of study in the Italian national files. Ordinals are the
// stored values.
enum TypeClassificationItalie : uint8_t {
    CL_Aucune,
    CL_MM,
    CL_PR,
    CL_EI,
    CL_SE,
    CL_PQ,
    CL_Q3,
    CL_Q4,
    CL_S4
};
TAV_INFO_TYPE_ENUMERATION(TypeClassificationItalie, u"CL_Aucune", u"CL_MM", u"CL_PR", u"CL_EI",
                          u"CL_SE", u"CL_PQ", u"CL_Q3", u"CL_Q4", u"CL_S4")

// "Aucune", "MM"…; empty past the last.
QString LibelleClassificationItalie(TypeClassificationItalie AClassification);
// The value whose text is ALibelle, compared with case ("q3" names none); CL_Aucune when none.
TypeClassificationItalie ClassificationItalieDeLibelle(const QString &ALibelle);
