#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

enum Type3Etats : uint8_t { TE_Inconnu, TE_Oui, TE_Non };
TAV_INFO_TYPE_ENUMERATION(Type3Etats, u"TE_Inconnu", u"TE_Oui", u"TE_Non")

// 1 for yes, 0 for no, -1 for unknown.
int32_t Type3EtatsEnEntier(Type3Etats AValeur);
// The 16-pixel image that shows the value.
QString NomImageType3Etats(Type3Etats AValeur);
