#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// How the half-days of an absence are counted on the report card. Scoped: Personnalise is
// also a calendar model. Ordinals are the stored values.
enum class TypeModeCalculDJBulletin : uint8_t { DJBrute, DJCalculee, Personnalise };
TAV_INFO_TYPE_ENUMERATION(TypeModeCalculDJBulletin, u"DJBrute", u"DJCalculee", u"Personnalise")
using TypeModesCalculDJBulletin =
    TEnsembleDe<TypeModeCalculDJBulletin, TypeModeCalculDJBulletin::DJBrute,
                TypeModeCalculDJBulletin::Personnalise>;

// Whom an absence was reported to. Ordinals are the stored values.
enum TypeGenreSignalementAbsence : uint8_t {
    AucunSignalement,
    SignalementFamille,
    SignalementAcademie
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreSignalementAbsence, u"AucunSignalement", u"SignalementFamille",
                          u"SignalementAcademie")
