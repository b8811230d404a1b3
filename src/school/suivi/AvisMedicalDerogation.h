#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The medical advice on a pupil's exemption (work on machines during placements...).
// Ordinals are the stored values.
enum TypeAvisMedicalDerogation : uint8_t {
    tamd_AucunAvis,
    tamd_Favorable,
    tamd_FavorableAmenagementPoste,
    tamd_DefavorableTemporaire,
    tamd_DefavorableDefinitif
};
TAV_INFO_TYPE_ENUMERATION(TypeAvisMedicalDerogation, u"tamd_AucunAvis", u"tamd_Favorable",
                          u"tamd_FavorableAmenagementPoste", u"tamd_DefavorableTemporaire",
                          u"tamd_DefavorableDefinitif")
