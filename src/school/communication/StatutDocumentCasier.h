#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The reading status of one delivery of a locker document. Ordinals are the stored values.
enum TypeStatutDocumentCasier : uint8_t { SDC_NonLu, SDC_Lu, SDC_ARelire, SDC_Supprime };
TAV_INFO_TYPE_ENUMERATION(TypeStatutDocumentCasier, u"SDC_NonLu", u"SDC_Lu", u"SDC_ARelire",
                          u"SDC_Supprime")

// Every status but the deleted one.
constexpr bool EstStatutActif(TypeStatutDocumentCasier AStatut) { return AStatut != SDC_Supprime; }
