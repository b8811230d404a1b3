#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The stage of a pupil's orientation row: family requests of the second and third terms,
// the council's opinion and decision, the final decision, the actual orientation. Ordinals
// are the stored values.
enum TypeGenreOrientation : uint8_t {
    CO_Aucune,
    CO_DemandeFamilleT2,
    CO_DemandeFamilleT3,
    CO_AvisConseil,
    CO_DecisionConseil,
    CO_DecisionDefinitive,
    CO_OrientationEffective
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreOrientation, u"CO_Aucune", u"CO_DemandeFamilleT2",
                          u"CO_DemandeFamilleT3", u"CO_AvisConseil", u"CO_DecisionConseil",
                          u"CO_DecisionDefinitive", u"CO_OrientationEffective")
