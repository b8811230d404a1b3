#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TBaseViVur;
class TValeursPlaces;

// The counts of possible places and days of a course for the lists and windows, kept
// process-wide per course number until an invalidation removes them (the display caches
// call those after changes of courses and resources). User-interface thread only.

// A fresh evaluation of both counts; 0 and 0 for a course that is not normal teaching or
// whose evaluation weeks are empty.
void CalculerPlacesEtJoursPossibles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                    TypeDomaine ADomaine, uint32_t ANumeroCours,
                                    TValeursPlaces &AValeurs, TypeModeAuto AModeAutomatique,
                                    int32_t &ANbPlaces, int32_t &ANbJours);
// From the caches; a miss evaluates with the base's shared relaxed values, manual mode.
void PlacesEtJoursPossiblesCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                 uint32_t ANumeroCours, TypeDomaine ADomaine, int32_t &ANbPlaces,
                                 int32_t &ANbJours);
int32_t NombrePlacesPossiblesEnCache(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                     uint32_t ANumeroCours, TypeDomaine ADomaine);

void OublierEvaluationCours(uint32_t ANumeroCours);
// Every course of the resource whose relation meets ADomaine.
void OublierEvaluationsRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 TypeDomaine ADomaine);
// The course, then every course of each of its resources over ADomaine.
void OublierEvaluationsAutourCours(TBaseViVur &ABase, uint32_t ANumeroCours, TypeDomaine ADomaine);
void ViderEvaluationsEnCache();
