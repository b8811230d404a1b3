#pragma once

#include "calc/permanences/Permanence.h"
#include "calc/permanences/PlagePermanence.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

// The pupils expected at school, per place: week A and week B.
struct TypeElevesAttendus {
    std::map<uint32_t, TypeEnsembleCardinal> A, B;
};

// The calculation per pupil on one cycle: at each place, the pupils of the selection who
// are expected at school (their courses of the day, their exit authorisation and half-board)
// and free there. A cycle of neither frequency is read as week A.
class TPermanenceEleveCycle : public TPermanenceCommun {
public:
    TPermanenceEleveCycle(TBaseViVur &AXiB, uint32_t ACycle, TypeGetterDateEffet AGetterDateEffet);

    void SetCycle(uint32_t ACycle) override;
    // The pupils' regimes taken (except with ppcAutorisationSortie).
    void SetRegimes(std::span<const uint32_t> ARegimes);
    TCardinalDynArray GetRegimes() const;
    bool EstRegimeRetenu(uint32_t ARegime) const { return FRegimes.Contains(ARegime); }
    // False, with no range, without free options or for a cycle outside the year. A pupil
    // missing from the pupil table raises.
    bool Calculer(const TypeSelectionPermanence &ASelection) override;
    TypeGenrePeriode GetGenrePeriodeCalcul() const override;
    const TypeEnsembleCardinal &Eleves() const { return FEleves; }

    // Expected pupils from the pupils' courses and, with AbAutorisations, their exit
    // authorisations and half-board.
    TypeElevesAttendus CalculerElevesAttendus(bool AbAutorisations);
    // Expected the whole day on the days they have a course.
    TypeElevesAttendus CalculerElevesAttendusJournee();
    // The pupils free at the place: free through one of their class or parts, occupied
    // through none.
    bool ElevesLibresALaPlace(uint32_t APlace, TypeEnsembleCardinal &ALibresA,
                              TypeEnsembleCardinal &ALibresB);
    bool EstJourExclu(int32_t AJour) const;
    bool EstPlaceExclue(uint32_t APlace, bool &AbDemiPension) const;

protected:
    // The range of the calculation at a place.
    virtual std::unique_ptr<TPlagePermanenceEleveCycle> NouvellePlage(uint32_t APlace,
                                                                      TypeGenrePeriode APeriode);

private:
    bool AjouterEleve(uint32_t AEleve, const TypeSelectionPermanence &ASelection);
    void ConstruirePlages();
    void CreerEtAjouterPlage(uint32_t APlace, TypeGenrePeriode APeriode,
                             const TypeEnsembleCardinal &ALibres,
                             const TypeEnsembleCardinal &AAttendus);
    // The classes then the parts of the calculation with their information.
    template <class F> void PourChaqueRessource(F AAction);

    TypeEnsembleCardinal FRegimes;
    TypeEnsembleCardinal FEleves;
};

// Per pupil on one cycle, the ranges presented by class and class part
// (TPlagePermanenceClasseEleveCycle).
class TPermanenceClasseEleveCycle : public TPermanenceEleveCycle {
public:
    using TPermanenceEleveCycle::TPermanenceEleveCycle;

protected:
    std::unique_ptr<TPlagePermanenceEleveCycle> NouvellePlage(uint32_t APlace,
                                                              TypeGenrePeriode APeriode) override;
};

// A calculation on the cycle alone: per pupil presented by class and part (AbAvecEleves), else
// per class.
std::unique_ptr<TPermanenceCommun> CreerPermanenceCycle(TBaseViVur &AXiB, uint32_t ACycle,
                                                        TypeGetterDateEffet AGetterDateEffet,
                                                        bool AbAvecEleves);
