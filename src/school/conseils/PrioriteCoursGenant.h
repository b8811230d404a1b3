#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// What happens to a course that hinders a council session. Ordinals are the stored values.
enum TypePrioriteCoursGenant : uint8_t { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
TAV_INFO_TYPE_ENUMERATION(TypePrioriteCoursGenant, u"pcgObligatoire", u"pcgNonObligatoire",
                          u"pcgAnnule")

// Empty past the last value.
QString LibellePrioriteCoursGenant(TypePrioriteCoursGenant APriorite);
