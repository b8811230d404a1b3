#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where the distribution of a forecast teacher service stands. Ordinals are the stored values.
enum TypeEtatServiceRepart : uint8_t { NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart };
TAV_INFO_TYPE_ENUMERATION(TypeEtatServiceRepart, u"NonAttribue", u"Attribue", u"VerrouilleRepart",
                          u"EnEchecRepart")
