#pragma once

#include "school/cours/TraitementEmploiDuTemps.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>

class TBaseViVur;

// Splits a course on ADomaine: the course keeps the cycles of the domain, a new course
// (ACree) takes the rest, with the resources, memos, homework-book entries and week
// arrangements of those cycles. A child's family is split (its father and every child),
// unless AFilsAuSeinDePere keeps the split inside the father (the child alone, a sibling
// taking the rest). A placed course one of whose parts would hold none of its course
// domain is refused (CODE_REFUS_FRACTIONNEMENT) unless AAutoriserAvecDepose, which unplaces
// that part. Compaction is locked around the split. Runs in the caller's transaction.
TypeRefus FractionnerCoursSurDomaine(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                     TypeModeAuto AMode, bool AAutoriserAvecDepose,
                                     bool AFilsAuSeinDePere, uint32_t &ACree);
