#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The distribution mode stored in a course, and the mode as the placement sees it.
// Ordinals are the stored values. Bare value names that would clash make the first an
// enum class.
enum class TypeModeRepartition : uint8_t {
    Aucun,
    Simple,
    Alterne,
    SimpleQ,
    AlterneQ,
    Personnalise,
    QUnProf,
    AUnProf,
    SimplePermutable,
    QuinzainesClasses
};
TAV_INFO_TYPE_ENUMERATION(TypeModeRepartition, u"Aucun", u"Simple", u"Alterne", u"SimpleQ",
                          u"AlterneQ", u"Personnalise", u"QUnProf", u"AUnProf", u"SimplePermutable",
                          u"QuinzainesClasses")
enum TypeModeRepartitionCours : uint8_t {
    rModeRepartitionQuelconque,
    rModeRepartitionStd,
    rModeRepartitionQuinzaines,
    rModeRepartitionAlternance,
    rModeRepartitionAlternanceQuinzaines,
    rModeRepartitionStdPermutable,
    rModeRepartitionQuinzainesClasses,
    rModeRepartitionStdParPeriode,
    rModeRepartitionAlternanceParPeriode,
    rModeRepartitionProfParPeriode
};
using TypeModesRepartitionCours = TEnsembleDe<TypeModeRepartitionCours, rModeRepartitionQuelconque,
                                              rModeRepartitionProfParPeriode>;
TAV_INFO_TYPE_ENUMERATION(TypeModeRepartitionCours, u"rModeRepartitionQuelconque",
                          u"rModeRepartitionStd", u"rModeRepartitionQuinzaines",
                          u"rModeRepartitionAlternance", u"rModeRepartitionAlternanceQuinzaines",
                          u"rModeRepartitionStdPermutable", u"rModeRepartitionQuinzainesClasses",
                          u"rModeRepartitionStdParPeriode", u"rModeRepartitionAlternanceParPeriode",
                          u"rModeRepartitionProfParPeriode")
TAV_INFO_TYPE_ENSEMBLE(TypeModesRepartitionCours, TypeModeRepartitionCours, 0, 9)

TypeModeRepartition ModeRepartitionDeModeCours(TypeModeRepartitionCours AMode);
// False for Aucun only (which still gives rModeRepartitionStd).
bool ModeCoursDeModeRepartition(TypeModeRepartition AMode, TypeModeRepartitionCours &AModeCours);
