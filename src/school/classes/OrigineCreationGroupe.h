#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a group: the user, the base's empty group, or the history group that keeps marks
// for Dorvane. Ordinals are the stored values.
enum TypeOrigineCreationGroupe : uint8_t {
    OCGr_Utilisateur,
    OCGr_Vide,
    OCGr_Hist_ConservationNotesDv
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationGroupe, u"OCGr_Utilisateur", u"OCGr_Vide",
                          u"OCGr_Hist_ConservationNotesDv")
