#pragma once

#include "calc/permanences/InfosRessourcePermanence.h"
#include "calc/permanences/SuiviCoursPermanence.h"

#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TBaseViVur;
class TPlagePermanence;
class TPlagePermanenceClasse;

// What makes a resource free at a place.
enum TypeOptionLibrePermanence : uint8_t {
    lpcCoursNonRemplace,
    lpcCoursEnPermanence,
    lpcPlaceSansCours
};
using TypeOptionsLibrePermanence =
    TEnsembleDe<TypeOptionLibrePermanence, lpcCoursNonRemplace, lpcPlaceSansCours>;
// What the ranges cover.
enum TypeOptionPlagePermanence : uint8_t {
    ppcDebutFinJournee,
    ppcIndisponibilite,
    ppcDemiPension,
    ppcAutorisationSortie,
    ppcUniquementSemaineAB
};
using TypeOptionsPlagePermanence =
    TEnsembleDe<TypeOptionPlagePermanence, ppcDebutFinJournee, ppcUniquementSemaineAB>;
enum TypeOptionEntiteCalculee : uint8_t { oecClasse, oecClasseEleve, oecEleveRegime };

// The effective date of a calculation (a day count).
using TypeGetterDateEffet = std::function<double()>;

// The classes, class parts and (for the calculations per pupil) pupils a calculation takes.
struct TypeSelectionPermanence {
    TypeEnsembleCardinal Classes;
    TypeEnsembleCardinal Parties;
    TypeEnsembleCardinal Eleves;
};

// What the study-supervision minimiser compares between candidate timetables: the better
// has the smaller maximum, then the fewer ranges at that maximum, then the smaller mean plus
// standard deviation. The getters read the statistics as they stand.
class IOptimiseurEvaluationPermanence {
public:
    virtual ~IOptimiseurEvaluationPermanence() = default;
    bool EstMeilleure(const IOptimiseurEvaluationPermanence &AAutre) const;
    virtual double MoyenneStockee() const = 0;
    virtual double EcartTypeStocke() const = 0;
    virtual uint32_t EffectifMinStocke() const = 0;
    virtual uint32_t EffectifMaxStocke() const = 0;
    virtual uint32_t NombreEffectifMaxStocke() const = 0;
};

// The common part of the study-supervision calculations: the weeks, the options, the
// ranges by (place, period) and the resources with their presences. A range of duration d
// is registered under each of its d places and owned once.
class TPermanenceCommun {
public:
    TPermanenceCommun(TBaseViVur &AXiB, TypeDomaine ADomaine, TypeGetterDateEffet AGetterDateEffet);
    virtual ~TPermanenceCommun();
    TPermanenceCommun(const TPermanenceCommun &) = delete;
    TPermanenceCommun &operator=(const TPermanenceCommun &) = delete;

    virtual void SetCycle(uint32_t ACycle) { FCycle = ACycle; }
    uint32_t GetCycle() const { return FCycle; }
    void SetDomaine(TypeDomaine ADomaine);
    TypeDomaine GetDomaine() const { return FDomaine; }
    // With ppcAutorisationSortie, only that option and ppcIndisponibilite are kept.
    void SetOptionsPlage(TypeOptionsPlagePermanence AOptions);
    TypeOptionsPlagePermanence GetOptionsPlage() const { return FOptionsPlage; }
    void SetOptionsLibre(TypeOptionsLibrePermanence AOptions) { FOptionsLibre = AOptions; }
    TypeOptionsLibrePermanence GetOptionsLibre() const { return FOptionsLibre; }
    void SetFusionnerPlages(bool AFusionner) { FFusionnerPlages = AFusionner; }
    // A change recomputes the statistics already computed.
    void SetEntiteCalculee(TypeOptionEntiteCalculee AEntite);
    TypeOptionEntiteCalculee GetEntiteCalculee() const { return FEntiteCalculee; }

    // Over every (place, period) whose range counts, a merged range once per place: mean,
    // standard deviation, minimum, maximum and how many reach it. Computed on first read
    // (while NombreEffectifMax is 0).
    void GetStatistiques(double &AMoyenne, double &AEcartType, uint32_t &AMin, uint32_t &AMax,
                         uint32_t &ANombreMax);
    double Moyenne();
    double EcartType();
    uint32_t EffectifMin();
    uint32_t EffectifMax();
    uint32_t NombreEffectifMax();
    // The date-domain calculations' comparison; nil for the others.
    virtual const IOptimiseurEvaluationPermanence *GetEvaluationOptimiseur() const {
        return nullptr;
    }

    virtual bool Calculer(const TypeSelectionPermanence &ASelection) = 0;
    // Brings the last calculation up to date with the courses as they stand, answering what a
    // whole calculation would; false, with nothing done, where that cannot be (before the
    // first calculation, or a kind that only calculates whole).
    virtual bool Actualiser() { return false; }
    bool GetPlage(uint32_t APlace, TypeGenrePeriode APeriode, TPlagePermanence *&APlage) const;
    const std::map<std::pair<uint32_t, TypeGenrePeriode>, TPlagePermanence *> &GetPlages() const {
        return FPlages;
    }
    // Classes in increasing number, then class parts; false and -1 at the end.
    bool GetNextRessource(int32_t &APosition, TypeGenreRessource &AGenre, uint32_t &ANumero) const;

    // Merges each range with the one of the place before, in the same day, when their
    // contents are the same.
    void FusionnerPlagesIdentiques();
    // Groups up to ADureeMax consecutive ranges of a day that share a resource, narrowing
    // the first to what they share.
    void RegrouperPlages(uint32_t ADureeMax);

    // The period kind the timetables are read with.
    virtual TypeGenrePeriode GetGenrePeriodeCalcul() const = 0;
    // Created on first use (class or part only; nil for another genre).
    TInfosRessource *GetInfosRessource(TypeGenreRessource AGenre, uint32_t ANumero);
    const TypeEnsembleCardinal &Ressources(TypeGenreRessource AGenre) const;
    bool RessourcePresenteSurJour(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlace);
    bool RessourcePlaceDansLimitesJour(TypeGenreRessource AGenre, uint32_t ANumero,
                                       uint32_t APlace);
    // The headcount of a class or part, read once per calculation: moving courses never
    // changes it, and the ranges ask for it at every place.
    int32_t Effectif(TypeGenreRessource AGenre, uint32_t ANumero);

    TBaseViVur &XiB() const { return FXiB; }
    double DateEffet() const { return FDateEffet ? FDateEffet() : 0.0; }
    // The cycle's period kind: A or B by the year's frequencies, else SemaineQ.
    TypeGenrePeriode GenrePeriodeDuCycle(uint32_t ACycle) const;
    // The absence of the resource over the place's year-long position in the cycle (never on
    // a date domain).
    virtual bool EstRessourceAbsente(TypeGenreRessource AGenre, uint32_t ANumero,
                                     uint32_t APlace) const;
    // The place's day in the cycle is a holiday or outside the year; the place lies in a free
    // half-day.
    bool EstPlaceFerieeOuHorsAnnee(uint32_t APlace) const;
    bool EstPlaceDansDemiJourneeLibre(uint32_t APlace) const;
    // The cycle is one of the year's.
    bool EstCycleDeLAnnee() const;

protected:
    // The calculations on one cycle: the domain is that cycle alone.
    void FixerCycleSeul(uint32_t ACycle);
    // The calculations on a date domain: the cycle joins the domain.
    void AjouterCycleAuDomaine(uint32_t ACycle);
    // Both half-days of the cycle day are free.
    bool EstJourLibre(int32_t AJour) const;
    void Reinitialiser();
    void ViderPlages();
    // The ranges registered at the place, for every period, unregistered and freed; false,
    // with nothing done, when one of them covers other places too.
    bool RetirerPlages(uint32_t APlace);
    void Enregistrer(std::unique_ptr<TPlagePermanence> APlage, uint32_t APlace,
                     TypeGenrePeriode APeriode);
    void AjouterRessourceEtLiees(TypeGenreRessource AGenre, uint32_t ANumero);
    // The classes of the selection, then its parts, each with its related resources.
    void AjouterSelection(const TypeSelectionPermanence &ASelection);
    // The calculation's classes, then its parts, offered to the range.
    void AjouterRessourcesALaPlage(TPlagePermanenceClasse &APlage);
    void CalculerStatistiques();
    // Computed when they are not.
    void StatistiquesAJour();
    void CalculerPresences();
    void InvaliderStatistiques();

    TBaseViVur &FXiB;
    TypeDomaine FDomaine;
    uint32_t FCycle = 1;
    TypeOptionsPlagePermanence FOptionsPlage;
    TypeOptionsLibrePermanence FOptionsLibre;
    bool FFusionnerPlages = true;
    TypeGetterDateEffet FDateEffet;
    std::map<std::pair<uint32_t, TypeGenrePeriode>, TPlagePermanence *> FPlages;
    std::vector<std::unique_ptr<TPlagePermanence>> FPlagesPossedees;
    std::map<uint32_t, std::unique_ptr<TInfosRessource>> FInfosClasses, FInfosParties;
    // By number, filled as they are asked for; emptied whenever an entry is replaced.
    std::vector<TInfosRessource *> FAccesClasses, FAccesParties;
    TypeEnsembleCardinal FClasses, FParties;
    TypeOptionEntiteCalculee FEntiteCalculee = oecClasse;
    double FMoyenne = 0, FEcartType = 0;
    uint32_t FEffectifMin = 0xFFFFFFFFu, FEffectifMax = 0, FNombreEffectifMax = 0;
    std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> FEffectifs;
};

// The calculation per class and class part on one cycle: one range per place of the cycle
// (holidays, free half-days and, without ppcDemiPension, the half-board window left out)
// holding the classes and parts free there and expected by their limits of the day.
class TPermanenceClasseCycle : public TPermanenceCommun {
public:
    TPermanenceClasseCycle(TBaseViVur &AXiB, uint32_t ACycle, TypeGetterDateEffet AGetterDateEffet);

    void SetCycle(uint32_t ACycle) override;
    // False, with no range, without free options or for a cycle outside the year.
    bool Calculer(const TypeSelectionPermanence &ASelection) override;
    // GenrePeriodeDuCycle of the cycle; SemaineQ reads the timetables of week A.
    TypeGenrePeriode GetGenrePeriodeCalcul() const override;

private:
    void ConstruirePlages();
};

// The calculation per class on a date domain (several weeks): weeks A and B side by side,
// a range at every place outside free half-days, even empty; statistics after each run.
class TPermanenceClasseDomaine : public TPermanenceCommun, public IOptimiseurEvaluationPermanence {
public:
    TPermanenceClasseDomaine(TBaseViVur &AXiB, TypeDomaine ADomaine,
                             TypeGetterDateEffet AGetterDateEffet);

    // Adds the cycle to the domain.
    void SetCycle(uint32_t ACycle) override;
    bool Calculer(const TypeSelectionPermanence &ASelection) override;
    // Brings the last calculation up to date with the courses as they stand: only the
    // resources whose courses changed (place, state, status or weeks) are read again, and
    // only the ranges of the days those courses left or reached are rebuilt; the answers are
    // those of a whole calculation. A course added or removed, a parentage changed, or
    // options changed since, calculate it whole.
    // False, with nothing done, before the first calculation.
    bool Actualiser() override;
    TypeGenrePeriode GetGenrePeriodeCalcul() const override { return TypeGenrePeriode::SemaineAB; }
    bool EstRessourceAbsente(TypeGenreRessource, uint32_t, uint32_t) const override {
        return false;
    }
    const IOptimiseurEvaluationPermanence *GetEvaluationOptimiseur() const override { return this; }

    double MoyenneStockee() const override { return FMoyenne; }
    double EcartTypeStocke() const override { return FEcartType; }
    uint32_t EffectifMinStocke() const override { return FEffectifMin; }
    uint32_t EffectifMaxStocke() const override { return FEffectifMax; }
    uint32_t NombreEffectifMaxStocke() const override { return FNombreEffectifMax; }

private:
    std::unique_ptr<TPlagePermanence> NouvellePlage(uint32_t APlace);

    bool FCalcule = false;
    TypeSelectionPermanence FSelection;
    TypeOptionsPlagePermanence FOptionsPlageCalcul;
    TypeOptionsLibrePermanence FOptionsLibreCalcul;
    TSuiviCoursPermanence FSuivi;
};
