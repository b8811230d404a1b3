#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/dates/Times.h"
#include "school/types/GAEV.h"
#include "school/types/RessourceEx.h"

#include <QList>

#include <cstdint>
#include <span>

class TBaseViVur;

// Routines the school grid models and their controllers call while building grids or
// carrying out an action on a grid.

// Texts of a pupil's day spent in internship.
QString LibelleEnStage();
QString LibelleEnStageCourt();

// A public holiday, or a date outside the year's first and last dates.
bool EstJourFerieOuHorsAnnee(TBaseViVur &ABase, TDateTime ADate);

// The pupil's class at that date, then its parts; nothing without a class.
TypeRessourceExDynArray RessourcesEleveADate(TBaseViVur &ABase, uint32_t AEleve, TDateTime ADate,
                                             TypeDomaine ADomaine, TypeOptionElevesGAEV AOption,
                                             bool ARamenerDansScolarite);
// Today's resources, or with AParJours those of each weekly day's date in the domain's first
// week (holidays and days outside the year skipped with ASansFeries), sorted, once each.
TypeRessourceExDynArray RessourcesEleveSurJours(TBaseViVur &ABase, uint32_t AEleve,
                                                TypeDomaine ADomaine, TypeOptionElevesGAEV AOption,
                                                bool AParJours,
                                                std::span<const int32_t> AJoursHebdo,
                                                bool ASansFeries);
// Whether the pupils among the resources are in internship on that weekly day of a week of
// the domain: one of them on one week, or with ATous every one on every week.
bool ElevesEnStageLeJour(TBaseViVur &ABase, std::span<const TypeRessourceEx> ARessources,
                         int32_t AJourHebdo, TypeDomaine ADomaine, bool ATous);

// A copy of the course and of its children, not placed, with its resources (restricted to
// ADomaine with ARestreindre) and its availabilities when asked. Runs in one transaction of
// the base, rolled back on any failure: false and ANouveauCours 0 leave no copy at all.
bool DupliquerCours(TBaseViVur &ABase, uint32_t ACours, bool ARestreindre, TypeDomaine ADomaine,
                    bool AAvecRessources, bool AAvecDisponibilites, uint32_t &ANouveauCours);

// Removes the course; a father first loses its children, a course that is not a child its
// availabilities.
void SupprimerCours(TBaseViVur &ABase, uint32_t ACours);

// Whether the connected teacher would move one of their own courses onto one of their own
// absences. Allowed (false) whenever the connected teacher is unknown: no rights object, a
// user who is no teacher, or no weeks.
bool InterditDeDeplacerSurSonAbsence(TBaseViVur &ABase, uint32_t ACours, uint32_t APlace,
                                     uint32_t ADuree, TypeDomaine ADomaine);
