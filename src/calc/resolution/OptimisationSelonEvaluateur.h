#pragma once

// The optimisation loop driven by an evaluator: placed courses, in the order the evaluator
// offers them, are taken off and put back at their best place, and a move is kept only when
// the evaluator finds the timetable better. The study-period minimiser is such an evaluator.

#include "school/types/DateEffet.h"

#include <cstdint>

class TBaseViVur;
struct IOptimiseurEvaluateur;

// A bound on the passes: an evaluator that accepted equal states would otherwise start a
// new pass for ever.
inline constexpr int32_t cNombreMaxPassesOptimisationEvaluateur = 1000;

// What a run did.
struct TypeCompteursOptimisationEvaluateur {
    int32_t Passes = 0;
    int64_t Traites = 0;
    int64_t Acceptes = 0;
    // The states the evaluator was asked to judge.
    int64_t Evaluations = 0;
};

// Passes while the evaluator (its IInterruptible, else its sink) is not interrupted and the
// pass before accepted a move among the courses it treated. A course offered is treated when
// it is still placed, normal, not a child and in the weeks of the base's period selection;
// each trial is undone unless kept. A pass that kept fewer than the courses to treat div 20
// (but some) raises the search level of the study-period kind, which is the depth the best
// place may move other courses to. With AAvancee the courses in the way through soft
// constraints may move too. Relaxations and forced violations are kept out of the run and
// given back after it, also when an exception passes. The moved courses join the
// moved-courses family. Answers false when the run was interrupted.
bool OptimiserSelonEvaluateur(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                              IOptimiseurEvaluateur &AEvaluateur, bool AAvancee,
                              TypeCompteursOptimisationEvaluateur *ACompteurs = nullptr);
