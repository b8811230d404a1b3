#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How the lines of a document header are aligned. Ordinals are the stored values.
enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
TAV_INFO_TYPE_ENUMERATION(TypeAlignementTexte, u"at_Gauche", u"at_Centre", u"at_Droit")
