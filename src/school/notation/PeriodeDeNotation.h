/*
 * Describes which trimester, semester or other kind of grading a period stands for, as a small
 * value that can be compared and ordered.
 */
#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/GenreNotation.h"

#include <cstdint>

enum TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
TAV_INFO_TYPE_ENUMERATION(TypeNotationTrimestrielle, u"Trimestre1", u"Trimestre2", u"Trimestre3")
enum TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };
TAV_INFO_TYPE_ENUMERATION(TypeNotationSemestrielle, u"Semestre1", u"Semestre2")

// The notation kind a grading period belongs to; three bytes.
struct TypePeriodeDeNotation {
    TypeGenreNotation GenreNotation;
    // Counts in equality and in the ordering whatever GenreNotation holds, so two semester values
    // that differ only here are neither equal nor tied. Code that builds such values should fill
    // it consistently.
    TypeNotationTrimestrielle NotationTrimestrielle;
    TypeNotationSemestrielle NotationSemestrielle;
    friend constexpr bool operator==(const TypePeriodeDeNotation &,
                                     const TypePeriodeDeNotation &) = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePeriodeDeNotation, TAV_CHAMP(GenreNotation),
                             TAV_CHAMP(NotationTrimestrielle), TAV_CHAMP(NotationSemestrielle))

// By kind, then trimester, then semester.
int32_t ComparerPeriodesDeNotation(const TypePeriodeDeNotation &A, const TypePeriodeDeNotation &B);
