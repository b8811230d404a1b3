#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The filling rule of a report-book teaching; trrlsR00 is no rule. The name's spelling is
// the stored type's.
enum TypeRegleRemplissageLivretSolaire : uint8_t {
    trrlsR00,
    trrlsR03,
    trrlsR04,
    trrlsR05,
    trrlsR06
};
TAV_INFO_TYPE_ENUMERATION(TypeRegleRemplissageLivretSolaire, u"trrlsR00", u"trrlsR03", u"trrlsR04",
                          u"trrlsR05", u"trrlsR06")

// "R03" to "R06", compared exactly; any other text is trrlsR00.
TypeRegleRemplissageLivretSolaire RegleRemplissageDeCode(const QString &ACode);
