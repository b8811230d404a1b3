#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The school-life genre under which windows and prints group the observation kinds.
enum TypeGenreObservationVS : uint8_t {
    OVS_DefautCarnet,
    OVS_ObservationParent,
    OVS_Encouragement,
    OVS_Autres
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreObservationVS, u"OVS_DefautCarnet", u"OVS_ObservationParent",
                          u"OVS_Encouragement", u"OVS_Autres")
