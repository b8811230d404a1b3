#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a level is offered for: assessments and their items, or competences.
enum TypeGenreValidationCompetence : uint8_t { tGVC_EvaluationEtItem, tGVC_Competence };
TAV_INFO_TYPE_ENUMERATION(TypeGenreValidationCompetence, u"tGVC_EvaluationEtItem",
                          u"tGVC_Competence")
inline constexpr int NombreGenresValidationCompetence = tGVC_Competence + 1;
// One byte.
using TypeChoixValidationCompetence =
    TEnsembleDe<TypeGenreValidationCompetence, tGVC_EvaluationEtItem, tGVC_Competence>;
TAV_INFO_TYPE_ENSEMBLE(TypeChoixValidationCompetence, TypeGenreValidationCompetence, 0, 1)
