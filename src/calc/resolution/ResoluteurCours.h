#pragma once

#include "calc/resolution/PlaceurResoluteurCours.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"

class TBaseViVur;

// The automatic placement of a set of courses: the courses that cannot be placed at all are
// excluded (AExclus), those placeable on part of their weeks split when ASeparer allows it
// (ACours then names every course examined, the parts split off included), and the search
// skeleton runs sweep after sweep with a growing width until every course is placed or given
// up, the width passes AProfondeurLimite or the user stops. A course still unplaced when the
// run ends (not interrupted) is marked in failure, AucuneSolution unless the failure search
// gave a kind. The display of the base is inhibited during the run and released on every
// exit. The result: the courses worth another attempt. ACompteurs (may be nil) receives the
// placer's counts.
TypeListeCardinal ResoudreCoursParPasses(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                         TypeEnsembleCardinal &ACours, TypeDomaine ADomaine,
                                         bool AFractionnerCoursFixes,
                                         int32_t APremierePasseEnLargeur, int32_t AProfondeurLimite,
                                         const TProcAdapterOptions &AAdaptateur,
                                         IControleResoluteur &AControle,
                                         TypeEnsembleCardinal &AExclus, bool ASeparer,
                                         TypeCompteursPlaceur *ACompteurs = nullptr);
