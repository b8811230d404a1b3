#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where an import reads from; tsiBaseOrlek is another base of the product family.
enum TypeSourceImport : uint8_t {
    tsiTexteAvecSeparateur,
    tsiClipboard,
    tsiLDAP,
    tsiSQL,
    tsiBaseOrlek,
};
TAV_INFO_TYPE_ENUMERATION(TypeSourceImport, u"tsiTexteAvecSeparateur", u"tsiClipboard", u"tsiLDAP",
                          u"tsiSQL", u"tsiBaseOrlek")
