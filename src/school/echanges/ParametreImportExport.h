#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The kind of source a saved import-export format reads. Ordinals are the stored values.
enum TypeParametreImportExport : uint8_t {
    tpieTexte,
    tpieSQL,
    tpieLDAP,
};
TAV_INFO_TYPE_ENUMERATION(TypeParametreImportExport, u"tpieTexte", u"tpieSQL", u"tpieLDAP")

// In the interface language; "" for a value outside the enumeration.
QString LibelleParametreImportExport(TypeParametreImportExport AValeur);
