#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The trend shown beside an appreciation, written "+", "=" and "-". Scoped: its short names
// would clash.
enum class TypeEvolution : uint8_t { Vide, Hausse, sTable, Baisse };
TAV_INFO_TYPE_ENUMERATION(TypeEvolution, u"Vide", u"Hausse", u"sTable", u"Baisse")

// Compared exactly: any other text, blanks included, is no trend.
TypeEvolution ChaineVersEvolution(const QString &AChaine);
