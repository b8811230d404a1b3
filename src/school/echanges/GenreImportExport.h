#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which way a teacher's own base went. Ordinals are the stored values.
enum TypeGenreImportExport : uint8_t {
    ImportBaseProfesseur, // read back from the teacher
    ExportBaseProfesseur, // generated for the teacher
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreImportExport, u"ImportBaseProfesseur", u"ExportBaseProfesseur")
