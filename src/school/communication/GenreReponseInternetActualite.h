#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The answer a news content expects. Ordinals are the stored values.
enum TypeGenreReponseInternetActualite : uint8_t {
    AvecAR, // an information to acknowledge
    Textuelle,
    ChoixUnique,
    ChoixMultiple,
    SansAR // an information without acknowledgement
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreReponseInternetActualite, u"AvecAR", u"Textuelle",
                          u"ChoixUnique", u"ChoixMultiple", u"SansAR")
