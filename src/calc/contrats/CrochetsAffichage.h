#pragma once

// What the solvers ask of the display engine and the course sheet: hooks the user interface
// fills when it starts. Each is empty until then, and an empty hook does nothing (or answers
// as stated), so that the solvers run headless: in tests, benchmarks and batch runs.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

struct TypeCrochetsAffichage {
    // Switches the base's exclusive mode for the operation named; true when none is set.
    std::function<bool(bool AExclusif, const QString &AOperation)> ChangeModeExclusif;
    // The deferred-processing bracket of the kind (7: optimiser and resolver).
    std::function<void(int32_t AGenre, bool ADebut)> TraitementDiffere;
    // Processes the pending window messages of the application.
    std::function<void()> PompeMessages;
    // Called before and after the pump (the second before each course of the optimiser).
    std::function<void()> AvantMessages;
    std::function<void()> ApresMessages;
    // Suspends (true) and resumes the graphical caches of the base; none when the base has
    // no such caches.
    std::function<void(bool ASuspendre)> CachesGraphiques;
    // The automatic tasks of the base: 1 suspends them before a long run, 0 resumes them.
    std::function<void(int32_t ASuspension)> TachesAutomatiques;
    // Refreshes the current list display with the argument given; false when there is none.
    std::function<bool(bool AArgument)> RafraichirAffichageListe;
    // Applies the course selection the list displays hold back (selection kind 7), before
    // the extracted courses are read.
    std::function<void()> AppliquerSelectionCoursEnAttente;
    // After the extraction of courses changed around a calculation: the deferred refreshes
    // of the grids and the composed display, when they show the courses (display kind 7).
    std::function<void()> ActualiserApresExtractionCours;
};

// The process-wide hooks, only read and written on the user-interface thread.
TypeCrochetsAffichage &CrochetsAffichage();

// The current list kind (a byte the course sheet sets) and the per-kind list option the
// user toggles (one per list kind).
extern uint8_t GenreListeCourante;
extern std::array<bool, 11> OptionsParGenreListe;

// The hooks called, each doing nothing when empty.
bool ChangeModeExclusif(bool AExclusif, const QString &AOperation);
void TraiterMessagesEnAttente();
void SuspendreCachesGraphiques(bool ASuspendre);
void SuspendreTachesAutomatiques(int32_t ASuspension);
// When the option of the current list kind is on, the current list display refreshes (False)
// and true is answered.
bool RafraichirListeCourante();
void AppliquerSelectionCoursEnAttente();
void ActualiserApresExtractionCours();
