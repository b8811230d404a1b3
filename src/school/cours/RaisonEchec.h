/*
 * Lists the reasons a course stayed unplaced as a one-byte enumeration and registers one text per
 * value, in ordinal order, so both lists must change together.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// Why a course was not placed. Ordinals are the stored values.
enum TypeRaisonEchec : uint8_t {
    // As ordinal 0, this is what a record cleared to zero bytes holds; PasEnEchec, the absence of
    // failure, is 11.
    Indetermine,
    DomaineCloture,
    PasDePlace,
    PlageTropPetite,
    TropCoursMM,
    TropDureeCoursMM,
    PlageAvecInterclasse,
    PasDePlaceAvecPlagesLibres,
    PlageAvecDP,
    AucuneSolution,
    QuinzaineCoursFilsIncompatibleDomaine,
    PasEnEchec
};
TAV_INFO_TYPE_ENUMERATION(TypeRaisonEchec, u"Indetermine", u"DomaineCloture", u"PasDePlace",
                          u"PlageTropPetite", u"TropCoursMM", u"TropDureeCoursMM",
                          u"PlageAvecInterclasse", u"PasDePlaceAvecPlagesLibres", u"PlageAvecDP",
                          u"AucuneSolution", u"QuinzaineCoursFilsIncompatibleDomaine",
                          u"PasEnEchec")
