#pragma once

#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <functional>
#include <span>

class TBaseXi;
class TBaseViVur;

// The course services of the base that the calculation writes through; each raises
// EProxyNonRecense_GraveNePasIgnorer when the base has none.
TPtr<IServiceCoursBasNiveau> AccesServiceCoursBasNiveau(const TBaseXi &ABase);
TPtr<IServiceRessourceCoursDirect> AccesServiceRessourceCoursDirect(const TBaseXi &ABase);
TPtr<IServiceCorrectionCoursDirect> AccesServiceCorrectionCoursDirect(const TBaseXi &ABase);
TPtr<IServiceCoursConseilDeClasse> AccesServiceCoursConseilDeClasse(const TBaseXi &ABase);
TPtr<IServiceGestionFrequences> AccesServiceGestionFrequences(const TBaseXi &ABase);

// The predicate holds for one of the numbers (the first that does ends the walk).
bool ExisteNumero(std::span<const uint32_t> ANumeros,
                  const std::function<bool(uint32_t)> &APredicat);
// The largest value; EArgumentException "Maximum d'une liste vide !" for none.
int32_t MaximumEntiers(std::span<const int32_t> AValeurs);

// How the weeks of a course and of its children agree: 0 when every relation and child
// holds the course's potential weeks, 1 when only room relations differ, 2 otherwise.
int32_t HeterogeneiteDomainesCours(const TBaseViVur &ABase, uint32_t ANumeroCours);
