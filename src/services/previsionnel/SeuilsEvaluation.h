#pragma once

// The A/B/C grading of pupils against the others of their level group: two thresholds taken
// at the thirds of the group's sorted values, or the kind's defaults when the group is too
// small or too even to give two distinct inner positions. Lower values are better.

#include "school/eleves/ScolaritePrevisionnelle.h"

#include <vector>

struct TypeSeuilsEvaluation {
    double Seuil1; // at or below: A
    double Seuil2; // at or below: B; above: C
};

// The defaults of each kind: school level (marks out of 20, sign changed) -12 and -8,
// behaviour 1 and 4, absenteeism 1 and 3.
TypeSeuilsEvaluation SeuilsParDefaut(TypeInfoPrevisionnelle AInfo);

// The thresholds of a group's values (any order). Positions are taken from the count of
// values, so an empty or single-value group never reads past its values: below four values,
// or when the two positions give equal values, the kind's defaults hold.
TypeSeuilsEvaluation SeuilsEvaluation(std::vector<double> AValeurs, TypeInfoPrevisionnelle AInfo);

TypeEvalCritere Evaluation(double AValeur, const TypeSeuilsEvaluation &ASeuils);
