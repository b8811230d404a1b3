#pragma once

#include "calc/permanences/Permanence.h"
#include "calc/permanences/PlagePermanence.h"

#include "school/types/GAEV.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

// The pupils expected at school, per place: week A and week B.
struct TypeElevesAttendus {
    std::map<uint32_t, TypeEnsembleCardinal> A, B;
};

// The calculations per pupil: at each place, the pupils of the selection who are expected
// at school (their courses of the day, their exit authorisation and half-board) and free
// there.
class TPermanenceEleve : public TPermanenceCommun {
public:
    TPermanenceEleve(TBaseViVur &AXiB, TypeDomaine ADomaine, TypeGetterDateEffet AGetterDateEffet);

    // The pupils' regimes taken (except with ppcAutorisationSortie).
    void SetRegimes(std::span<const uint32_t> ARegimes);
    TCardinalDynArray GetRegimes() const;
    bool EstRegimeRetenu(uint32_t ARegime) const { return FRegimes.Contains(ARegime); }
    // False, with no range, without free options (or, on one cycle, for a cycle outside the
    // year). A pupil missing from the pupil table raises.
    bool Calculer(const TypeSelectionPermanence &ASelection) override;
    const TypeEnsembleCardinal &Eleves() const { return FEleves; }

    // Expected pupils from the pupils' courses and, with AbAutorisations, their exit
    // authorisations and half-board; over the days of AJours only when given (a day's
    // pupils read that day alone).
    TypeElevesAttendus CalculerElevesAttendus(bool AbAutorisations,
                                              const std::set<uint32_t> *AJours = nullptr);
    // Expected the whole day on the days they have a course.
    TypeElevesAttendus CalculerElevesAttendusJournee(const std::set<uint32_t> *AJours = nullptr);
    // The pupils free at the place, week A and week B.
    virtual bool ElevesLibresALaPlace(uint32_t APlace, TypeEnsembleCardinal &ALibresA,
                                      TypeEnsembleCardinal &ALibresB) = 0;
    virtual bool EstJourExclu(int32_t AJour) const = 0;
    // A place in a free half-day; AbDemiPension tells a place of the half-board window left
    // out of the ranges.
    virtual bool EstPlaceExclue(uint32_t APlace, bool &AbDemiPension) const = 0;

protected:
    // How a pupil's class parts are asked of the pupil queries.
    virtual TypeOptionElevesGAEV ModePartiesEleve() const = 0;
    virtual bool PeutCalculer() const { return true; }
    // In the half-board window while the options leave it out.
    bool EstPlaceDemiPensionExclue(uint32_t APlace) const;
    virtual void ApresCalcul() = 0;
    // The range of the calculation at a place.
    virtual std::unique_ptr<TPlagePermanenceEleveCycle>
    NouvellePlage(uint32_t APlace, TypeGenrePeriode APeriode) = 0;
    // Registers the range when it should be.
    virtual void CreerEtAjouterPlage(uint32_t APlace, TypeGenrePeriode APeriode,
                                     const TypeEnsembleCardinal &ALibres,
                                     const TypeEnsembleCardinal &AAttendus) = 0;
    // The classes then the parts of the calculation with their information.
    template <class F> void PourChaqueRessource(F AAction);
    // The pupils expected as the place options ask, over the days of AJours when given.
    TypeElevesAttendus ElevesAttendus(const std::set<uint32_t> *AJours);
    // The ranges of the places of the day, unless the day is left out.
    void ConstruirePlagesDuJour(uint32_t AJour, const TypeElevesAttendus &AAttendus);
    const TypeEnsembleCardinal &Regimes() const { return FRegimes; }

private:
    bool AjouterEleve(uint32_t AEleve, const TypeSelectionPermanence &ASelection);
    void ConstruirePlages();

    TypeEnsembleCardinal FRegimes;
    TypeEnsembleCardinal FEleves;
};

// Per pupil on one cycle. A cycle of neither frequency is read as week A.
class TPermanenceEleveCycle : public TPermanenceEleve {
public:
    TPermanenceEleveCycle(TBaseViVur &AXiB, uint32_t ACycle, TypeGetterDateEffet AGetterDateEffet);

    void SetCycle(uint32_t ACycle) override;
    TypeGenrePeriode GetGenrePeriodeCalcul() const override;
    // Free through one of their class or parts, occupied through none.
    bool ElevesLibresALaPlace(uint32_t APlace, TypeEnsembleCardinal &ALibresA,
                              TypeEnsembleCardinal &ALibresB) override;
    bool EstJourExclu(int32_t AJour) const override;
    // Half-board places get no range.
    bool EstPlaceExclue(uint32_t APlace, bool &AbDemiPension) const override;

protected:
    TypeOptionElevesGAEV ModePartiesEleve() const override { return GAEV_SansImportance; }
    bool PeutCalculer() const override { return EstCycleDeLAnnee(); }
    void ApresCalcul() override;
    std::unique_ptr<TPlagePermanenceEleveCycle> NouvellePlage(uint32_t APlace,
                                                              TypeGenrePeriode APeriode) override;
    void CreerEtAjouterPlage(uint32_t APlace, TypeGenrePeriode APeriode,
                             const TypeEnsembleCardinal &ALibres,
                             const TypeEnsembleCardinal &AAttendus) override;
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

// Per pupil on a date domain: weeks A and B side by side, a range at every place outside
// free half-days (half-board places get an empty one, left out of the statistics), and
// statistics after each run.
class TPermanenceEleveDomaine : public TPermanenceEleve, public IOptimiseurEvaluationPermanence {
public:
    TPermanenceEleveDomaine(TBaseViVur &AXiB, TypeDomaine ADomaine,
                            TypeGetterDateEffet AGetterDateEffet);

    // Adds the cycle to the domain.
    void SetCycle(uint32_t ACycle) override;
    TypeGenrePeriode GetGenrePeriodeCalcul() const override { return TypeGenrePeriode::SemaineAB; }
    bool EstRessourceAbsente(TypeGenreRessource, uint32_t, uint32_t) const override {
        return false;
    }
    const IOptimiseurEvaluationPermanence *GetEvaluationOptimiseur() const override { return this; }
    bool Calculer(const TypeSelectionPermanence &ASelection) override;
    // Brings the last calculation up to date with the courses as they stand: only the
    // resources whose courses changed (place, state, status or weeks) are read again, and
    // only the ranges of the days those courses left or reached are rebuilt; the answers are
    // those of a whole calculation. A course added or removed, a parentage changed, or
    // options or regimes changed since, calculate it whole. False, with nothing done, before the
    // first calculation.
    bool Actualiser() override;
    // Per week: no course, or a study-supervision course with lpcCoursEnPermanence, makes the
    // pupils free (unavailable places only with ppcIndisponibilite); a course occupies them.
    bool ElevesLibresALaPlace(uint32_t APlace, TypeEnsembleCardinal &ALibresA,
                              TypeEnsembleCardinal &ALibresB) override;
    bool EstJourExclu(int32_t AJour) const override;
    bool EstPlaceExclue(uint32_t APlace, bool &AbDemiPension) const override;

    double MoyenneStockee() const override { return FMoyenne; }
    double EcartTypeStocke() const override { return FEcartType; }
    uint32_t EffectifMinStocke() const override { return FEffectifMin; }
    uint32_t EffectifMaxStocke() const override { return FEffectifMax; }
    uint32_t NombreEffectifMaxStocke() const override { return FNombreEffectifMax; }

protected:
    TypeOptionElevesGAEV ModePartiesEleve() const override { return GAEV_Forcer; }
    void ApresCalcul() override { CalculerStatistiques(); }
    std::unique_ptr<TPlagePermanenceEleveCycle> NouvellePlage(uint32_t APlace,
                                                              TypeGenrePeriode APeriode) override;
    void CreerEtAjouterPlage(uint32_t APlace, TypeGenrePeriode APeriode,
                             const TypeEnsembleCardinal &ALibres,
                             const TypeEnsembleCardinal &AAttendus) override;

private:
    bool FCalcule = false;
    TypeSelectionPermanence FSelection;
    TypeOptionsPlagePermanence FOptionsPlageCalcul;
    TypeOptionsLibrePermanence FOptionsLibreCalcul;
    TypeEnsembleCardinal FRegimesCalcul;
    TSuiviCoursPermanence FSuivi;
    // The rank of each pupil of the calculation by number, made again at each calculation,
    // and per pupil and week what ElevesLibresALaPlace saw: merging the resources' pupil sets
    // place after place cost more than the rest of the calculation.
    std::vector<uint32_t> FListeEleves, FRangs;
    bool FRangsValides = false;
    std::vector<uint8_t> FEtatsEleves;
};

// A calculation on the cycle alone: per pupil presented by class and part (AbAvecEleves), else
// per class.
std::unique_ptr<TPermanenceCommun> CreerPermanenceCycle(TBaseViVur &AXiB, uint32_t ACycle,
                                                        TypeGetterDateEffet AGetterDateEffet,
                                                        bool AbAvecEleves);
// By its kinds: on one cycle (the first of ADomaine) or on the domain, per pupil or per class.
// The per-pupil calculation on a domain is TPermanenceEleveDomaine.
std::unique_ptr<TPermanenceCommun> CreerPermanence(TBaseViVur &AXiB, bool AbParCycle,
                                                   TypeDomaine ADomaine, bool AbParEleve,
                                                   TypeGetterDateEffet AGetterDateEffet);
