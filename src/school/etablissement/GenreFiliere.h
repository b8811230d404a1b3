#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of a course of study; an enum class, since its bare names would clash.
// Ordinals are the stored values.
enum class TypeGenreFiliere : uint8_t { College, Lycee, Professionnel };
TAV_INFO_TYPE_ENUMERATION(TypeGenreFiliere, u"College", u"Lycee", u"Professionnel")
