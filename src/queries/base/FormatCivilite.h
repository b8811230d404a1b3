#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Which text of a civility a person's operations give: the short one shown before names
// ("M."), or the long one ("Monsieur").
enum TypeFormatCivilite : uint8_t { FC_Court, FC_Long };
TAV_INFO_TYPE_ENUMERATION(TypeFormatCivilite, u"FC_Court", u"FC_Long")
