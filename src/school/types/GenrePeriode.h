#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The weeks a course of a weekly grid runs: A, B, both, or a fortnight of its own.
enum class TypeGenrePeriode : uint8_t { SemaineA, SemaineB, SemaineAB, SemaineQ };
TAV_INFO_TYPE_ENUMERATION(TypeGenrePeriode, u"SemaineA", u"SemaineB", u"SemaineAB", u"SemaineQ")

// The frequency of a place: every week, or one of the two fortnights.
enum class TypeFrequencePlace : uint8_t { H, QZ1, QZ2 };
using TypeChoixFrequencePlace =
    TEnsembleDe<TypeFrequencePlace, TypeFrequencePlace::H, TypeFrequencePlace::QZ2>;
TAV_INFO_TYPE_ENUMERATION(TypeFrequencePlace, u"H", u"QZ1", u"QZ2")
TAV_INFO_TYPE_ENSEMBLE(TypeChoixFrequencePlace, TypeFrequencePlace, 0, 2)
