#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The pieces of an automatic group name, and a piece's position in it. Ordinals are the stored
// values.
enum TEnumOptionsNomGroupe : uint8_t {
    eongVide,
    eongNiveau,
    eongClasse,
    eongCodeMatiere,
    eongSuff,
    eongNumABC,
    eongNum123,
    eongNumParClasse
};
TAV_INFO_TYPE_ENUMERATION(TEnumOptionsNomGroupe, u"eongVide", u"eongNiveau", u"eongClasse",
                          u"eongCodeMatiere", u"eongSuff", u"eongNumABC", u"eongNum123",
                          u"eongNumParClasse")
// 0 to 3.
using TypeRangNommageGroupe = uint8_t;
