#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The kind of school-life event behind a summons; chooses the table an event's number
// names (behaviour matters have none). Ordinals are the stored values.
enum TypeGenreConvocationDirIzirorar : uint8_t {
    CVS_Retard,
    CVS_Absence,
    CVS_Observation,
    CVS_Punition,
    CVS_Comportement,
    CVS_AbsenceRepas,
    CVS_AbsenceInternat
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreConvocationDirIzirorar, u"CVS_Retard", u"CVS_Absence",
                          u"CVS_Observation", u"CVS_Punition", u"CVS_Comportement",
                          u"CVS_AbsenceRepas", u"CVS_AbsenceInternat")

// Empty past the last value.
QString LibelleGenreConvocationDirIzirorar(TypeGenreConvocationDirIzirorar AGenre);

// One event: its kind and its number in the table of that kind.
struct TypeConvocationDirIzirorarEvt {
    TypeGenreConvocationDirIzirorar Genre = CVS_Retard;
    uint32_t Numero = 0;

    static constexpr TypeConvocationDirIzirorarEvt Create(TypeGenreConvocationDirIzirorar AGenre,
                                                          uint32_t ANumero) {
        return {AGenre, ANumero};
    }
    friend constexpr bool operator==(const TypeConvocationDirIzirorarEvt &,
                                     const TypeConvocationDirIzirorarEvt &) = default;
};
