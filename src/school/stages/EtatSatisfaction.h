#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// A company's answer to one question of an internship questionnaire. Ordinals are the
// stored values.
enum TypeEtatSatisfaction : uint8_t {
    Tes_NonEvalue,
    Tes_TresInsatisfait,
    Tes_Insatisfait,
    Tes_Satisfait,
    Tes_TresSatisfait
};
TAV_INFO_TYPE_ENUMERATION(TypeEtatSatisfaction, u"Tes_NonEvalue", u"Tes_TresInsatisfait",
                          u"Tes_Insatisfait", u"Tes_Satisfait", u"Tes_TresSatisfait")

// Empty for Tes_NonEvalue and past the last value.
QString LibelleEtatSatisfaction(TypeEtatSatisfaction AEtat);
