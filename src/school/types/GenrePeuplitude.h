#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a head-count is obtained: counted from the pupils, entered by hand, or not known.
enum TypeGenrePeuplitude : uint8_t { peuEleve, peuSaisie, peuIndetermine };
TAV_INFO_TYPE_ENUMERATION(TypeGenrePeuplitude, u"peuEleve", u"peuSaisie", u"peuIndetermine")
