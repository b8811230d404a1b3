/*
 * Declares four independent one-byte enumerations for school life, connections, individuals and
 * marks, and registers the names of each for serialisation. The event genres and the kinds of
 * individual also get a set type, bounded by their first and last enumerators. The other two are
 * used as single values here.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The genres of school-life events; two bytes.
enum TypeGenreEvenementVS : uint8_t {
    GEVS_DossierVS,
    GEVS_Stage,
    GEVS_SuiviStage,
    GEVS_Punition,
    GEVS_Sanction,
    GEVS_Dispense,
    GEVS_OrientationEleve,
    GEVS_AbsenceEleve,
    GEVS_Retard,
    GEVS_MemoEleve,
    // This enumerator is the upper bound of TypeGenresEvenementVS, so a genre appended after it
    // stays outside the set until that bound is moved.
    GEVS_ProjetIndividuelEleve
};
// The names stand in the order of the enumerators; a new value has to be inserted at the same
// place in both lists.
TAV_INFO_TYPE_ENUMERATION(TypeGenreEvenementVS, u"GEVS_DossierVS", u"GEVS_Stage",
                          u"GEVS_SuiviStage", u"GEVS_Punition", u"GEVS_Sanction", u"GEVS_Dispense",
                          u"GEVS_OrientationEleve", u"GEVS_AbsenceEleve", u"GEVS_Retard",
                          u"GEVS_MemoEleve", u"GEVS_ProjetIndividuelEleve")
using TypeGenresEvenementVS =
    TEnsembleDe<TypeGenreEvenementVS, GEVS_DossierVS, GEVS_ProjetIndividuelEleve>;

// The kinds of authenticated connection.
enum TypeGenreConnexion : uint8_t {
    GConnex_PersonnelProfs,
    GConnex_Resp,
    GConnex_Eleves,
    GConnex_MaitresStages,
    GConnex_Academie
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreConnexion, u"GConnex_PersonnelProfs", u"GConnex_Resp",
                          u"GConnex_Eleves", u"GConnex_MaitresStages", u"GConnex_Academie")

// The kinds of individual on the web side; one byte.
enum TypeGenreInternetIndividu : uint8_t {
    InternetIndividu_Professeur,
    InternetIndividu_Personnel,
    InternetIndividu_Parent,
    InternetIndividu_ParentEleve, // a parent seen through one pupil
    InternetIndividu_Eleve,
    InternetIndividu_MaitreDeStage,
    InternetIndividu_MaitreDeStageEleve, // a supervisor seen through one pupil
    // Also the upper bound of TypeGenresInternetIndividu: the set spans the ordinals 0 to 7, and a
    // kind added after this one requires a new bound.
    InternetIndividu_Inspecteur
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreInternetIndividu, u"InternetIndividu_Professeur",
                          u"InternetIndividu_Personnel", u"InternetIndividu_Parent",
                          u"InternetIndividu_ParentEleve", u"InternetIndividu_Eleve",
                          u"InternetIndividu_MaitreDeStage", u"InternetIndividu_MaitreDeStageEleve",
                          u"InternetIndividu_Inspecteur")
using TypeGenresInternetIndividu =
    TEnsembleDe<TypeGenreInternetIndividu, InternetIndividu_Professeur,
                InternetIndividu_Inspecteur>;

// The structures along which marks are organised.
enum TypeGenreStructureNotation : uint8_t { GSN_Service, GSN_DisciplineBrevet };
TAV_INFO_TYPE_ENUMERATION(TypeGenreStructureNotation, u"GSN_Service", u"GSN_DisciplineBrevet")
