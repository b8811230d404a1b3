#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The model a calendar follows. Ordinals are the stored values; every model but
// Personnalise exists at most once in a base.
enum TypeModeleCalendrier : uint8_t {
    Trimestriel,
    Semestriel,
    Hebdomadaire,
    Personnalise,
    PourTestAuto
};
TAV_INFO_TYPE_ENUMERATION(TypeModeleCalendrier, u"Trimestriel", u"Semestriel", u"Hebdomadaire",
                          u"Personnalise", u"PourTestAuto")

// One past the last model: what the inverse answers for a text no model has.
inline constexpr uint8_t ModeleCalendrierAbsent = PourTestAuto + 1;

// AEnCycle when the timetable's grids run in cycles: the weekly model then reads
// "En cycle". Empty for an ordinal above the last model.
QString LibelleModeleCalendrier(TypeModeleCalendrier AModele, bool AEnCycle);
// The first model whose text, without then with cycles, is exactly ATexte (case counts);
// ModeleCalendrierAbsent when none.
TypeModeleCalendrier ModeleCalendrierDeLibelle(const QString &ATexte);
// Whether a year of ANombreCycles weeks can be divided by the model.
bool ModeleCalendrierCompatible(TypeModeleCalendrier AModele, int32_t ANombreCycles);
// Some model a user may choose (the test model aside) suits the year.
bool ExisteModeleCalendrierCompatible(int32_t ANombreCycles);
