#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The rounding of brevet marks: none, or up or to the nearest tenth, quarter, half or
// whole point.
enum TypeArrondi : uint8_t {
    PasDArrondi,
    DixiemePointSuperieur,
    QuartPointSuperieur,
    DemiPointSuperieur,
    PointSuperieur,
    DixiemePointLePlusProche,
    QuartPointLePlusProche,
    DemiPointLePlusProche,
    PointLePlusProche
};
TAV_INFO_TYPE_ENUMERATION(TypeArrondi, u"PasDArrondi", u"DixiemePointSuperieur",
                          u"QuartPointSuperieur", u"DemiPointSuperieur", u"PointSuperieur",
                          u"DixiemePointLePlusProche", u"QuartPointLePlusProche",
                          u"DemiPointLePlusProche", u"PointLePlusProche")

// What is assigned from a mark threshold: the A2 mastery level, the opinion.
enum TypeGenreAffectationAuto : uint8_t { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
TAV_INFO_TYPE_ENUMERATION(TypeGenreAffectationAuto, u"Aff_Auto_MaitriseA2", u"Aff_Auto_Avis")

// The EPS mark: the average, the best mark, or from the three best marks.
enum TypeModeCalculEPSBrevet : uint8_t {
    MCEPS_BrevetMoyenne,
    MCEPS_BrevetMeilleureNote,
    MCEPSBrevet_3MeilleuresNotes
};
TAV_INFO_TYPE_ENUMERATION(TypeModeCalculEPSBrevet, u"MCEPS_BrevetMoyenne",
                          u"MCEPS_BrevetMeilleureNote", u"MCEPSBrevet_3MeilleuresNotes")
