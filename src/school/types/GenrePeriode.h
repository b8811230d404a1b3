#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QList>

#include <array>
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

using TypeSetPeriode =
    TEnsembleDe<TypeGenrePeriode, TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineQ>;
using TPeriodeDynArray = QList<TypeGenrePeriode>;

// The cycles of each frequency, by its ordinal.
using TypeDomainesFrequences = std::array<TypeDomaine, 3>;
using TypeNumerosCyclesFrequences = std::array<TypeNumerosCycles, 3>;

// QZ1 for week A, QZ2 for week B, H for the others; and back, H giving SemaineAB.
constexpr TypeFrequencePlace FrequenceDeTypeSemaine(TypeGenrePeriode AGenre) {
    return AGenre == TypeGenrePeriode::SemaineA   ? TypeFrequencePlace::QZ1
           : AGenre == TypeGenrePeriode::SemaineB ? TypeFrequencePlace::QZ2
                                                  : TypeFrequencePlace::H;
}
constexpr TypeGenrePeriode GenrePeriodeDeFrequence(TypeFrequencePlace AFrequence) {
    return AFrequence == TypeFrequencePlace::QZ1   ? TypeGenrePeriode::SemaineA
           : AFrequence == TypeFrequencePlace::QZ2 ? TypeGenrePeriode::SemaineB
                                                   : TypeGenrePeriode::SemaineAB;
}
