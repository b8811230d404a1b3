#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Ordinals are the stored values.
enum TypeGenreExport : uint8_t {
    tgeTexte,
    tgeICAL,
    tgeEStar,
    tgeBase,
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreExport, u"tgeTexte", u"tgeICAL", u"tgeEStar", u"tgeBase")

enum TypeGenreRapportImportExport : uint8_t {
    tgrieRapportImportDetaille,
    tgrieRapportImportArchive,
    tgrieRapportExport,
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreRapportImportExport, u"tgrieRapportImportDetaille",
                          u"tgrieRapportImportArchive", u"tgrieRapportExport")
