#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>
#include <span>

class TBaseViVur;

// Whether adding the groups or class parts ARessources (of kind AGenre) to the placed courses
// ACours over ADomaine would make them exceed their hour maxima or weight limits at the
// courses' places: each course is tried in a transaction that is rolled back, with the
// resources linked to it for the trial. The resources that would exceed are added to AListe;
// the answer is every diagnostic they raise. A father course with ANumeroReference (0: none)
// is tried through its children linked to that resource, and ends the walk. Courses in
// failure or still to place are not tried (a child always is). Nothing is tried for another
// kind of resource or when cliques are switched off.
TypeDiagnostics DiagnosticCliques(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                  std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                  uint32_t ANumeroReference, std::span<const uint32_t> ARessources,
                                  TypeDomaine ADomaine, TypeEnsembleCardinal &AListe);

// The warning for ADiagnostics: the singular form, or for ANombre 2 or more the plural form
// with ANombreAffiche; empty when no hour maximum nor weight limit is among them, or for
// another kind than groups and class parts.
QString TexteDiagnosticCliques(const TypeDiagnostics &ADiagnostics, TypeGenreRessource AGenre,
                               int32_t ANombre, uint32_t ANombreAffiche);
