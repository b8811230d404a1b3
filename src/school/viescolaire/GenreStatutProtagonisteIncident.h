#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The part a person played in an incident. Stored values.
enum TypeGenreStatutProtagonisteIncident : uint8_t { GSP_Auteur, GSP_Victime, GSP_Temoin };
TAV_INFO_TYPE_ENUMERATION(TypeGenreStatutProtagonisteIncident, u"GSP_Auteur", u"GSP_Victime",
                          u"GSP_Temoin")
