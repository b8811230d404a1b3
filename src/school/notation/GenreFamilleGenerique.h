#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kinds of families of generic texts. Scoped: its short names would clash.
enum class TypeGenreFamilleGenerique : uint8_t {
    Comportement,
    Progression,
    Conseil,
    Assiduite,
    Autonomie,
    Globale,
    Demande,
    Avis,
    Decision,
    CPE, // the senior education adviser's
    FG_Annuelle
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreFamilleGenerique, u"Comportement", u"Progression", u"Conseil",
                          u"Assiduite", u"Autonomie", u"Globale", u"Demande", u"Avis", u"Decision",
                          u"CPE", u"FG_Annuelle")
