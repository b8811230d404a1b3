#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The assessments of a pupil's forecast schooling. Ordinals are the stored values.
enum TypeEvalCritere : uint8_t { ecNul, ecA, ecB, ecC };
TAV_INFO_TYPE_ENUMERATION(TypeEvalCritere, u"ecNul", u"ecA", u"ecB", u"ecC")

enum TypeInfoPrevisionnelle : uint8_t { ipNiveauScolaire, ipComportement, ipAbsenteisme };
using TypeInfosPrevisionnelles =
    TEnsembleDe<TypeInfoPrevisionnelle, ipNiveauScolaire, ipAbsenteisme>;
TAV_INFO_TYPE_ENUMERATION(TypeInfoPrevisionnelle, u"ipNiveauScolaire", u"ipComportement",
                          u"ipAbsenteisme")
TAV_INFO_TYPE_ENSEMBLE(TypeInfosPrevisionnelles, TypeInfoPrevisionnelle, 0, 2)

// Empty for a value outside the enumeration.
QString LibelleInfoPrevisionnelle(TypeInfoPrevisionnelle ACritere);
// "A", "B" or "C"; ASansEvaluation for ecNul; empty outside the enumeration.
QString CodeEvalCritere(TypeEvalCritere AEvaluation, const QString &ASansEvaluation);
