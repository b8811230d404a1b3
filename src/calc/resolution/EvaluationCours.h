#pragma once

#include "calc/contraintes/JeuDeContraintesCours.h"

#include "core/conteneurs/Domaine.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"

#include <cstdint>

class TBaseViVur;
class TDiagnostics;
class TValeursPlaces;

// A course's urgency: its best place, its counts of possible places and days, and its
// non-urgency score (the smaller, the more urgent). Cleared by every evaluation.
struct TypeEvaluationCours {
    uint32_t MeilleurePlace = 0; // the places per cycle: none
    TypeGenrePeriode MeilleureSemaine = TypeGenrePeriode::SemaineA;
    TypeDomaine DomaineMeilleurePlace;
    int32_t NbPlacesPossibles = 0;
    int32_t NbJoursPossibles = 0;
    int32_t NonUrgence = 0;
    bool CoursAReplacer = false;
};

// Applies every constraint of the course to AValeurs, scans the places of the cycle for the
// week kinds it can take and fills AResultat. Only meEvaluerCoursMeilleurePlace and
// meEvaluerCoursSolutionEchec compute the best place and NonUrgence. A missing course raises
// the course table's EExceptionArticleInexistant. Of two places of equal value and distance,
// the earlier in the day wins, then the earlier place, so that the order is total.
// AEvaluationOrdinaire: a father with volatile children is evaluated as any course.
void EvaluerCours(TypeEvaluationCours &AResultat, TBaseViVur &ABase,
                  const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                  TypeModeEvaluationCours AMode, TValeursPlaces &AValeurs,
                  TDiagnostics *AAvecDiagnostic, TDiagnostics *AAvecDiagAssoupli,
                  const TypeDiagnostics &ADiagnosticsInactifs, TypeDomaine ADomaineEvaluation,
                  bool AEvaluationOrdinaire, TypeModeAuto AModeAutomatique);

// The name the placement driver of the calculation windows uses, with its arguments: the
// course evaluated for its failure solution over ADomaine into the base's shared relaxed
// values, ADiagnostics (may be nil) filled per place.
void EvaluerUrgenceCours(TypeEvaluationCours &AResultat, TBaseViVur &ABase,
                         const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                         TDiagnostics *ADiagnostics, TypeDomaine ADomaine,
                         TypeModeAuto AModeAutomatique);

// The distance of a start place in its day: earlier is better, or nearer the half-board
// start when the calculation groups courses around it.
uint32_t DistancePlace(TBaseViVur &ABase, uint32_t APlace, uint32_t ADuree);

// Number of places possible without relaxation, over ADomaine, fresh and uncached.
int32_t NombrePlacesPossiblesCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                   TypeDomaine ADomaine, uint32_t ANumeroCours,
                                   TValeursPlaces &AValeurs, TypeModeAuto AModeAutomatique);
