#pragma once

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TValeursPlaces;

// The course evaluated for its own place on ADomaine ∩ its weeks, into AValeursPlaces: read
// at its real place (a child's: its father's plus its own). A missing course raises the course
// table's EExceptionArticleInexistant.
void DiagnosticCoursASaPlace(TJeuDeContraintesCours &AJeu, const TypeDateEffet &ADateEffet,
                             uint32_t ANumeroCours, TypeDomaine ADomaine,
                             TValeursPlaces &AValeursPlaces,
                             const TypeDiagnostics &ADiagnosticsInactifs,
                             TypeModeAuto AModeAutomatique);

// Whether a course of one resource (with those sharing its pupils, unless a group) could be
// made at APlace over ADomaine (cut to the weeks of APeriode when it is one fortnight):
// a temporary course is evaluated there and deleted. AResultatDiagnostiques gets the refusals
// at APlace but ADiagnosticsInactifs; wishes alone do not prevent it. False with no
// diagnostic when the temporary course cannot be made.
bool CoursMinimalCreable(TJeuDeContraintesCours &AJeu, const TypeDateEffet &ADateEffet,
                         TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                         uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
                         TypeGenrePeriode APeriodeCalendrier, TypeDomaine ADomaine,
                         const TypeDiagnostics &ADiagnosticsInactifs,
                         TypeDiagnostics &AResultatDiagnostiques);

// Whether the resource, added to the course (in place of ARemplacee of kind AGenreRemplacee,
// 0: none), would find it occupied at its place; ADiagno gets the resource diagnostics found
// there (those of the last child evaluated for a father tried through its children). An
// evaluation domain left empty answers true.
bool RessourcePotentielleDuGenreImpossiblePourCoursNumero(
    TJeuDeContraintesCours &AJeu, uint32_t ANumeroCours, TypeGenreRessource AGenre,
    uint32_t ANumero, TypeGenreRessource AGenreRemplacee, uint32_t ARemplacee, TypeDomaine ADomaine,
    TypeDiagnostics &ADiagno);
