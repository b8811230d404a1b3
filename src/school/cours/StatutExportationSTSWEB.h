#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The export choice of a course towards the national service files. Ordinals are the stored values.
enum TypeStatutExportationSTSWEB : uint8_t {
    SESTS_ManuelAutoriserExportAPriori,
    SESTS_ManuelNonExporter
};
TAV_INFO_TYPE_ENUMERATION(TypeStatutExportationSTSWEB, u"SESTS_ManuelAutoriserExportAPriori",
                          u"SESTS_ManuelNonExporter")
