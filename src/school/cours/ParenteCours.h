#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The family place of a course. Ordinals are the stored values.
enum TypeParenteCours : uint8_t { CoursSimple, CoursPere, CoursFils };
TAV_INFO_TYPE_ENUMERATION(TypeParenteCours, u"CoursSimple", u"CoursPere", u"CoursFils")
