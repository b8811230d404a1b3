#pragma once

#include "core/dates/Times.h"

#include <array>
#include <cstdint>

// The kinds of automatic placement run; each selects the removal budgets of the best-place
// search and keeps a level (its depth) of its own.
enum TypeResolutionOptimisation : uint8_t {
    roAucun,
    roOptimisationCoursDesProfs,
    roOptimisationCoursDesClasses,
    roResolutionCours,
    roOptimisationCoursUnProf,
    roOptimisationCoursUneClasse,
    roPlacerAmenager,
    roResoluteurIntegreCours,
    roResoluteurIntegreSolutionEchec,
    roResoluteurIntegreBasique,
    roPlacementMeilleurePlace,
    roResoluteurConseils,
    roResoluteurIntegreConseils,
    roResoluteurPasAPas,
    roOptimisationPermanence,
    roResoluteurMonoCours
};
inline constexpr int32_t cNbGenresResolutionOptimisation = 16;

using TypeNbParResolution = std::array<uint32_t, cNbGenresResolutionOptimisation>;

// The level each kind starts from.
uint32_t NiveauParDefaut(TypeResolutionOptimisation AGenre);

// The depth each kind of run has reached, so that a run started again soon after goes on
// from there. Levels stay 0 until a kind's first Initialiser loads its default. A raised
// level of a continuable kind is kept for 7 days; a last-raise date in the future (a clock
// set back) counts as expired, or the level would be kept for ever. Days are the day-count
// of Maintenant().
class TNiveauDeResolutionOptimisation {
public:
    // Starts a run of that kind; answers its level above the default. With ADecrementer the
    // level is lowered by one (never below 0) after the answer is taken, so that the
    // caller's first Incrementer brings it back.
    uint32_t Initialiser(TypeResolutionOptimisation AGenre, bool ADecrementer);
    uint32_t Valeur() const { return FValeurs[FUsageEnCours]; }
    // The level above the default; 0 when at or below it.
    uint32_t Niveau(TypeResolutionOptimisation AGenre) const;
    void Incrementer();
    bool EstContinuable(TypeResolutionOptimisation AGenre) const;
    void RevenirDefaut(TypeResolutionOptimisation AGenre);
    void RevenirDefauts();
    void Finaliser() { FUsageEnCours = roAucun; }
    TypeResolutionOptimisation UsageEnCours() const { return FUsageEnCours; }
    TDateTime Date(TypeResolutionOptimisation AGenre) const { return FDates[AGenre]; }

private:
    TypeNbParResolution FValeurs{};
    std::array<TDateTime, cNbGenresResolutionOptimisation> FDates{};
    TypeResolutionOptimisation FUsageEnCours = roAucun;
};

// The process's object, made on first use. User-interface thread only.
TNiveauDeResolutionOptimisation &NiveauDeResolutionOptimisation();
