#pragma once

#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

// Which boundary of a slot a time belongs to. Ordinals are the stored values.
enum TypePositionPlage : uint8_t { H_Debut, H_Fin };
TAV_INFO_TYPE_ENUMERATION(TypePositionPlage, u"H_Debut", u"H_Fin")

// Where a document goes: the screen or the printer.
enum TypeSortie : uint8_t { Ecran, Imprimante };
TAV_INFO_TYPE_ENUMERATION(TypeSortie, u"Ecran", u"Imprimante")

// One flag per output, indexed by TypeSortie.
using TBooleanArraySortie = std::array<bool, 2>;
