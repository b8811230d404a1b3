#pragma once

#include "calc/resolution/RechercheMeilleurePlace.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"

#include <cstdint>

class TBaseViVur;
struct IProgressionOptimiseur;
struct IProgressionSolutionneur;

// The number of failed courses a run over all courses starts from: set by the windows before
// such a run, and by every run at its end. User-interface thread only.
uint32_t &NombreEchecsInitial();

// Turns the known failure reasons of the failed courses (only ANumeroCours when not 0) back
// into Indetermine, so that every one is tried again.
void ReinitialiserRaisonsEchec(TBaseViVur &ABase, uint32_t ANumeroCours, TypeDomaine ADomaine);

// The passes over the failed courses (ANumeroCours 0: all of them) with the best-place
// search, one level deeper each pass, until none is left to try, ANbPassesMax passes were
// made (0: no limit), the deepest level was searched or the user stops. A course that fails
// without reaching the depth limit, or at the deepest level, gets AucuneSolution and is not
// tried again; one that fails at the limit of a shallower pass is set in failure with
// Indetermine (a course still to place too). False when a course of the last pass found no
// place, and when the run was stopped with its course (or failed courses) still to place;
// ACoursDeplaces receives every course moved.
bool ResoudreEchecsParPasses(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                             TypeResolutionOptimisation AGenre,
                             TypeOptionsResolutionOptimisation AOptions,
                             IProgressionSolutionneur *AProgression, TypeDomaine ADomaine,
                             bool AFractionner, TypeEnsembleCardinal &ACoursDeplaces,
                             uint32_t ANumeroCours, int32_t ANbPassesMax);

// The same inside its bracket: the unavailabilities not to apply replaced by AIndisp and the
// fathers' optimisation data fixed for the run, both restored on every exit.
bool ResoudreCoursEnEchec(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                          TypeResolutionOptimisation AGenre,
                          TypeOptionsResolutionOptimisation AOptions,
                          IProgressionSolutionneur *AProgression, TypeDomaine ADomaine,
                          const TypeDiagnostics &AIndisp, bool AFractionner,
                          TypeEnsembleCardinal &ACoursDeplaces, uint32_t ANumeroCours,
                          int32_t ANbPassesMax);
// The name the calculation driver uses.
inline bool ResoudreEchecsParNiveaux(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                     TypeResolutionOptimisation AGenre,
                                     TypeOptionsResolutionOptimisation AOptions,
                                     IProgressionSolutionneur *AProgression, TypeDomaine ADomaine,
                                     const TypeDiagnostics &AIndisp, bool AFractionner,
                                     TypeEnsembleCardinal &ACoursDeplaces, uint32_t ANumeroCours,
                                     int32_t ANbPassesMax) {
    return ResoudreCoursEnEchec(ABase, ADateEffet, AGenre, AOptions, AProgression, ADomaine,
                                AIndisp, AFractionner, ACoursDeplaces, ANumeroCours, ANbPassesMax);
}

// Moves the course to its best other free place, nothing else moving; false, nothing
// changed, when it would stay where it is.
bool PlacerCoursAMeilleurePlace(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ANumero, TypeDomaine ADomaine);
// The name the calculation driver uses.
inline bool AmeliorerPlaceCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ANumero, TypeDomaine ADomaine) {
    return PlacerCoursAMeilleurePlace(ABase, ADateEffet, ANumero, ADomaine);
}

// Puts the course on the place and week kind the user chose, moving the courses in its way,
// one level deeper each attempt (depth limits 2 to 10) until it succeeds, an attempt fails
// without reaching its depth limit or AProgression asks to stop. A failed run leaves the
// base unchanged.
bool PlacerEtAmenagerCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumero,
                           uint32_t APlace, TypeGenrePeriode APeriode, TypeDomaine ADomaine,
                           IProgressionOptimiseur *AProgression, bool AFractionner);

// Lists the places of ANumero step by step, each with the courses it moves (at most
// ANombreReplacements in all, ACoursDejaDeplaces included and never moved again), with
// AAutresCours to place too. The base is left as it was.
bool RechercherSolutionsPasAPas(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ANumero, TypeDomaine ADomaine, int32_t ANombreReplacements,
                                const TypeEnsembleCardinal &ACoursDejaDeplaces,
                                const TypeEnsembleCardinal &AAutresCours, bool AFractionner,
                                TypeSolutionsPasAPas &ASolutions, IInterruptible *AInterruptible);
