#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include "school/cours/StatutCours.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// The gatherers of the deletion impact read the base and change nothing. Each starts from the
// requested numbers (repeats count once) and writes into its outputs as it goes, so that an
// exception of a table or query leaves them holding what was gathered until then: a caller
// that deletes must then refuse the whole request, never act on them.
//
// Common parameters: AAnalyseComplete gathers everything, even past a blocking datum and for
// resources already refused (the windows, one resource shown); without it a resource's
// analysis ends at its first blocking datum (the services). A kind of AIgnorees is not read
// at all; a kind of ABloquantes refuses the resource whose datum it is.

// Whether some pupil has a result in the evaluation.
bool EvaluationAvecResultats(const TBaseViVur &ABase, uint32_t AEvaluation);

// The courses and class councils of resources of one genre (Professeur, Groupe, Classe,
// PartieDivision, Salle, Personnel, Materiel): which are deleted with them (lists 11, 13, 15,
// 17), which lose them (10, 12, 14, 16). A course is decided once, for the first requested
// resource that has it. ACoursPerdantCoEnseignement, for teachers, receives the normal courses
// in co-teaching left with fewer than two teachers. ANumerosSupprimables: the requested
// numbers that no blocking course refused.
void DonneesSuppressionCours(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                             TypeGenreRessource AGenre, std::span<const uint32_t> ANumeros,
                             bool AAnalyseComplete,
                             const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                             const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                             const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                             TypeDonneesSuppression &ADonnees,
                             TypeEnsembleCardinal *ACoursPerdantCoEnseignement = nullptr);
