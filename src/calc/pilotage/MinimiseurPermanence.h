#pragma once

// The study-period minimiser: placed courses are moved so that the highest count of entities
// in study period over the places of the cycle falls, then the number of places at that
// count, then the mean plus the standard deviation of the counts. It moves nothing itself:
// the evaluator-driven optimisation loop asks it which course to try and whether a trial
// state is better.

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/OptimiseurEvaluateur.h"
#include "calc/permanences/Permanence.h"

#include "school/cours/Cours.h"
#include "school/types/DateEffet.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class TBaseViVur;
class TPlagePermanence;

// The dates of effect of the changes a run makes.
using TypeFonctionDateEffet = std::function<TypeDateEffet()>;

// The criterion a mean count calls for: 0 below 1, else the mean rounded up.
uint32_t CritereDeMoyenne(double AMoyenne);

// The lower maximum, then fewer places at it, then a lower mean plus deviation by more than
// 1e-9: rounding never makes a move that changes nothing look better.
bool EstMeilleureEvaluation(const IOptimiseurEvaluationPermanence &ANouvelle,
                            const IOptimiseurEvaluationPermanence &AAncienne);

// One course a run may move, with what its places weigh at the last evaluation.
struct TCoursATraiter {
    uint32_t NumeroCours = 0;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    TypeEtatCours Etat = APoser;
    TypeParenteCours Parente = CoursSimple;
    // The counts over its places added up, and how many of its places are at the maximum.
    uint32_t ValDepose = 0;
    uint32_t PlaceSurMax = 0;

    // PlaceSurMax, then ValDepose div Duree (0 for a duration of 0), then Place, increasing.
    static int Compare(const TCoursATraiter &A, const TCoursATraiter &B);
};

// What the study-period window holds of a minimiser.
class TAccesMinimiseurPermanence : public TObjetInterfacable {
public:
    // AParEleve: counts pupils (entity kind 2 at first), else classes (kind 0).
    static TPtr<TAccesMinimiseurPermanence> Creer(TBaseViVur &ABase,
                                                  TypeFonctionDateEffet ADateEffet,
                                                  TypeDomaine ADomaine, bool AParEleve);

    // 0 classes, 1 pupils of the classes, 2 pupils.
    virtual uint8_t GetGenreEntite() const = 0;
    // Ignored while a run goes on.
    virtual void SetGenreEntite(uint8_t AGenre) = 0;
    // Pupils of those regimes (entity kind 2).
    virtual void SetRegimes(std::span<const uint32_t> ARegimes) = 0;
    virtual void Invalider() = 0;
    virtual double Moyenne() = 0;
    virtual double Dispersion() = 0;
    virtual uint32_t Minimum() = 0;
    virtual uint32_t Maximum() = 0;
    virtual uint32_t NbMaximum() = 0;
    // 0 for a mean below 1, else the mean rounded up.
    virtual uint32_t CritereParDefaut() = 0;
    // Recomputes when forced or stale; answers whether it did.
    virtual bool Recalculer(bool AForcer, bool AAvecProgression) = 0;
    // One run; ACritere 0 takes CritereParDefaut; AReprise goes on from the level the last
    // run reached. Always true.
    virtual bool Minimiser(uint32_t ACritere, ISuiveurTraitement *ASuiveur, bool AAvancee,
                           bool AReprise) = 0;
    // The length and the counts before the run and now of the range at APlace; 0xFFFFFFFF
    // when there is no value. False when neither has one.
    virtual bool InfosPlace(uint32_t APlace, uint32_t &ADuree, uint32_t &AAvant,
                            uint32_t &AApres) = 0;

    // ppcUniquementSemaineAB is always kept; any change invalidates.
    void SetOptionsPlage(TypeOptionsPlagePermanence AOptions);
    TypeOptionsPlagePermanence GetOptionsPlage() const { return FOptionsPlage; }
    TypeOptionsLibrePermanence GetOptionsLibre() const { return FOptionsLibre; }
    // Every course leaves the moved-courses family and keeps its place as its previous one.
    void ReinitialiserCoursDeplaces(bool AFaire);
    // The level a resumed run starts from, -1 when the last one cannot be resumed.
    static int32_t NiveauReprise();
    uint32_t NombreEntites() const;

protected:
    TAccesMinimiseurPermanence(TBaseViVur &ABase, TypeFonctionDateEffet ADateEffet);

    TPtr<ISuiveurTraitement> FSuiveur;
    TypeOptionsLibrePermanence FOptionsLibre{lpcPlaceSansCours};
    TypeOptionsPlagePermanence FOptionsPlage{ppcDebutFinJournee, ppcUniquementSemaineAB};
    bool FModifie = false;
    // 1 advanced, 0 standard.
    uint8_t FMethode = 1;
    TBaseViVur &FBase;
    TypeFonctionDateEffet FDateEffet;
};

class TMinimiseurPermanence : public TAccesMinimiseurPermanence,
                              public IOptimiseurEvaluateur,
                              public IInterruptible {
    TAV_INTERFACES(TMinimiseurPermanence, TAccesMinimiseurPermanence, IOptimiseurEvaluateur,
                   IInterruptible)
public:
    TMinimiseurPermanence(TBaseViVur &ABase, TypeFonctionDateEffet ADateEffet, TypeDomaine ADomaine,
                          bool AParEleve);

    uint8_t GetGenreEntite() const override;
    void SetGenreEntite(uint8_t AGenre) override;
    void SetRegimes(std::span<const uint32_t> ARegimes) override;
    void Invalider() override { FARecalculer = true; }
    double Moyenne() override { return FCourante->Moyenne(); }
    double Dispersion() override { return FCourante->EcartType(); }
    uint32_t Minimum() override { return FCourante->EffectifMin(); }
    uint32_t Maximum() override { return FCourante->EffectifMax(); }
    uint32_t NbMaximum() override { return FCourante->NombreEffectifMax(); }
    uint32_t CritereParDefaut() override;
    bool Recalculer(bool AForcer, bool AAvecProgression) override;
    bool Minimiser(uint32_t ACritere, ISuiveurTraitement *ASuiveur, bool AAvancee,
                   bool AReprise) override;
    bool InfosPlace(uint32_t APlace, uint32_t &ADuree, uint32_t &AAvant, uint32_t &AApres) override;

    // --- IOptimiseurEvaluateur ---
    ISuiveurTraitement *GetSuiveur() override { return FSuiveur.get(); }
    TypeDomaine GetDomaine() override { return FDomaine; }
    int32_t NombreCoursATraiter() override { return int32_t(FListe.size()); }
    bool Modifie(bool AEffacer) override;
    uint32_t CoursSuivant(int32_t &AIndice, bool ARecalculer, bool ARetrier) override;
    bool PlaceEntre(int32_t &AIndice, uint32_t &APlace, uint32_t AMin, uint32_t AMax) override;
    bool Reevaluer() override;
    // The timetable as it stands, evaluated as a whole calculation would, against the current
    // evaluation.
    bool Ameliore() override;

    // --- IInterruptible ---
    bool InterruptionDemandee() override { return FSuiveur && FSuiveur->InterruptionDemandee(); }

    // The criterion less one, never below 0; the criterion plus one.
    uint32_t CritereDepose() const { return FCritere > 0 ? FCritere - 1 : 0; }
    uint32_t CriterePose() const { return FCritere + 1; }
    uint32_t Critere() const { return FCritere; }
    // Over the places of a run: the counts added up, how many lie beyond ACritere (above it
    // with ADessus, else below) and how many reach the maximum.
    void EvaluerPlages(uint32_t APlace, uint32_t ADuree, uint32_t ACritere, bool ADessus,
                       uint32_t &ASomme, uint32_t &AAuDela, uint32_t &AAuMaximum) const;
    // The standard method leaves out a course with a place beyond the removal criterion
    // whose sum exceeds its duration times that criterion.
    bool EstEcarte(uint32_t ADuree, uint32_t ASomme, uint32_t AAuDela) const;
    void ConstruireListeCoursATraiter(bool AAvecProgression);
    const std::vector<TCoursATraiter> &Liste() const { return FListe; }
    // The normal placed courses of the period that are not children.
    void RecenserCoursATraiter();
    void SetMethode(uint8_t AMethode) { FMethode = AMethode; }
    void SetCritereImpose(uint32_t ACritere);
    const TPermanenceCommun &Courante() const { return *FCourante; }
    // What the evaluations of the last run counted.
    int64_t Evaluations() const { return FEvaluations; }

private:
    std::unique_ptr<TPermanenceCommun> NouvelleEvaluation(bool AParEleve) const;
    // The evaluation of the timetable as it stands, brought up to date from the last trial
    // where it can be, else made whole.
    const TPermanenceCommun &EvaluationEssai();
    // The options, the kind and (for pupils) the regimes of AModele given to AEvaluation,
    // then every class, part and pupil: it computes its counts.
    void Calculer(TPermanenceCommun &AEvaluation, TypeOptionEntiteCalculee AGenre,
                  const TPermanenceCommun *AModele) const;
    void ConstruirePlages();
    void ReevaluerCours(TCoursATraiter &ACours, const TypeCours &ARecord) const;
    void Trier();
    void Progresser(int32_t APourcentage, int32_t APasse);
    void Preparer(bool AAvecProgression);
    bool Initialiser(bool AAvecProgression);
    void Photographier();
    void Terminer();
    void TracerPlaces();
    void TracerCoursATraiter() const;
    void TracerBilan();

    std::unique_ptr<TPermanenceCommun> FCourante;
    std::unique_ptr<TPermanenceCommun> FReference;
    // The trials' evaluation, kept from one trial to the next during a run.
    std::unique_ptr<TPermanenceCommun> FEssai;
    // The current evaluation's ranges by decreasing count; not valid while FPlagesValides is
    // false.
    std::vector<TPlagePermanence *> FPlages;
    bool FPlagesValides = false;
    bool FARecalculer = true;
    uint32_t FCritereImpose = 0;
    uint32_t FCritere = 0;
    TypeDomaine FDomaine;
    int32_t FEtape = 0;
    int32_t FTotal = 0;
    std::vector<TCoursATraiter> FListe;
    TypeEnsembleCardinal FEnsemble;
    // Place to count before the run, taken only while traces are on.
    std::map<uint32_t, uint32_t> FPhoto;
    int64_t FEvaluations = 0;
};
