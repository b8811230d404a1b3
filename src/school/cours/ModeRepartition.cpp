/*
 * Converts between the distribution mode stored in a course and the one used by the placement. The
 * two switches are not exact inverses: AUnProf becomes rModeRepartitionAlternance, which comes
 * back as Alterne.
 */
#include "school/cours/ModeRepartition.h"

TypeModeRepartition ModeRepartitionDeModeCours(TypeModeRepartitionCours AMode) {
    using enum TypeModeRepartition;
    switch (AMode) {
    case rModeRepartitionStd: return Simple;
    case rModeRepartitionQuinzaines: return SimpleQ;
    case rModeRepartitionAlternance: return Alterne;
    case rModeRepartitionAlternanceQuinzaines: return AlterneQ;
    case rModeRepartitionStdPermutable: return SimplePermutable;
    case rModeRepartitionQuinzainesClasses: return QuinzainesClasses;
    // Takes rModeRepartitionQuelconque and the three ParPeriode modes, so converting one of those
    // three and back yields rModeRepartitionQuelconque.
    default: return Personnalise;
    }
}

bool ModeCoursDeModeRepartition(TypeModeRepartition AMode, TypeModeRepartitionCours &AModeCours) {
    using enum TypeModeRepartition;
    switch (AMode) {
    case Aucun:
    case Simple: AModeCours = rModeRepartitionStd; break;
    case Alterne:
    case AUnProf: AModeCours = rModeRepartitionAlternance; break;
    case SimpleQ:
    case QUnProf: AModeCours = rModeRepartitionQuinzaines; break;
    case AlterneQ: AModeCours = rModeRepartitionAlternanceQuinzaines; break;
    case Personnalise: AModeCours = rModeRepartitionQuelconque; break;
    case SimplePermutable: AModeCours = rModeRepartitionStdPermutable; break;
    case QuinzainesClasses: AModeCours = rModeRepartitionQuinzainesClasses; break;
    }
    return AMode != Aucun;
}
