#pragma once

// The automatic placement of the extracted courses of the selected weeks: most urgent first,
// each through the course solver in its two modes, then, on failure, the integrated failure
// solver; the urgencies of the courses earlier placements disturbed re-evaluated every few
// placements, everything re-placed at most twice, and a final optimisation when no course is
// left. Runs on the user-interface thread against the in-memory base; the progress object
// (may be nil) follows the phases and may stop the run between any two steps.

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/resolution/PlaceurResoluteurCours.h"
#include "calc/resolution/Squelette.h"

#include "school/types/DateEffet.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <array>
#include <cstdint>

class TBaseViVur;
class TNetBase;

// The bits of the options byte (bit 1 has no effect).
using TypeOptionsLancerCalcul = uint8_t;
// After each placed course, IPasAPasCalculCours.CoursPlace.
constexpr TypeOptionsLancerCalcul OptionCalculPasAPas = 2;
// Failed courses are not reset at start; the first course left in failure stops the run.
constexpr TypeOptionsLancerCalcul OptionCalculArretPremierEchec = 4;
// A course both modes failed goes to the integrated failure solver.
constexpr TypeOptionsLancerCalcul OptionCalculResoudreEchecs = 8;
// That solver in the older mode by levels.
constexpr TypeOptionsLancerCalcul OptionCalculResolutionParNiveaux = 16;
// The final optimisation moves only extracted courses.
constexpr TypeOptionsLancerCalcul OptionCalculOptimiserExtraitsSeuls = 32;
// After each placed course, every placed or locked course is checked at its place.
constexpr TypeOptionsLancerCalcul OptionCalculVerifierPlaces = 64;

// Told after each placed course when the run asks for it (bit 2).
struct IPasAPasCalculCours : IInterface {
    TAV_GUID("{0B8E4C27-6A31-4F9D-9E52-7D14A3B8C6F0}")
    virtual void CoursPlace(const TypeDateEffet &ADateEffet, uint32_t ACours,
                            int32_t ANonUrgence) = 0;
};

// The counts of the progress displays, by state in the order EnEchec, Impose, Pose, APoser,
// over the normal courses of the period that are not children.
struct TypeStatistiquesPlacement {
    uint32_t Extraits = 0;
    uint32_t ResteExtraits = 0;
    std::array<uint32_t, 4> Tous{};
    std::array<uint32_t, 4> ExtraitsParEtat{};
};
void StatistiquesPlacement(TBaseViVur &ABase, TypeStatistiquesPlacement &AStatistiques);

// Every failed course of the period back to be placed (reason PasEnEchec), through the
// course service.
void ReinitialiserEchecsPeriode(TBaseViVur &ABase);
// The children of every normal father take AExtraits when their father is extracted, else
// false; only changed rows are written.
void MarquerExtractionCoursFils(TBaseViVur &ABase, bool AExtraits);

// Whether the children of an extracted father are extracted again when a calculation
// window closes (the user's choice, for the whole program).
extern bool ExtractionCoursFilsApresCalcul;
// Before a calculation: the extracted normal fathers whose children do not take over one of
// their resources (rooms included) cannot be placed as they stand; they leave the extraction
// and go to ACours (emptied first), and every child leaves it.
void PreparerCalculCoursExtraits(TBaseViVur &ABase, TypeEnsembleCardinal &ACours);
// After it: unless cancelled, the children follow their fathers again; the fathers
// PreparerCalculCoursExtraits took out come back.
void TerminerCalculCoursExtraits(TBaseViVur &ABase, const TypeEnsembleCardinal &ACours,
                                 bool AAnnule);

// The options the integrated solver's passes get unless the caller gives its own: the place
// jump and the day heuristic, 4 courses removed at most on pass 1, 2 on pass 2, 1 beyond.
void ParametresPasseParDefaut(int32_t APasse, int32_t ANbDeplaces, TypeOptionsResolCours &AOptions);

// The controller of one integrated-solver search: accepts the first solution as definitive,
// reports the passes to the progress object and keeps the courses a success moved.
class TProgressNew : public IControleResoluteur {
public:
    TProgressNew(TBaseViVur &ABase, int32_t APremierePasse, IProgressionSolutionneur *AProgression);
    int32_t AccepterSolution(const TCardinalDynArray &ACoursPlaces) override;
    void DebutTour() override {}
    void DebutPasse(int32_t AProfondeur, int32_t ARang, int32_t ANombre, uint32_t ACours,
                    int32_t ANbNoeuds) override;
    void NoeudExplore() override {}
    void FinCours(uint32_t ACours, TypeRaisonInterruption ARaison, TypeProfondeur AProfondeur,
                  const QString &ATexte, const TCardinalDynArray &ADeplaces) override;
    TPtr<ITransactionBase> NouvelleTransaction() override;
    bool InterruptionDemandee() override;

    const TCardinalDynArray &CoursDeplaces() const { return FCoursDeplaces; }

private:
    TBaseViVur &FBase;
    IProgressionSolutionneur *FProgression;
    int32_t FPremierePasse;
    TCardinalDynArray FCoursDeplaces;
};

// The integrated failure solver on one course: ADeplaces receives the courses moved, empty
// when the course found no solution. AParametresPasse empty: ParametresPasseParDefaut.
void UResoudreNew(TypeEnsembleCardinal &ADeplaces, TBaseViVur &ABase,
                  const TypeDateEffet &ADateEffet, uint32_t ACours, TypeDomaine ADomaine,
                  IProgressionSolutionneur *AProgression,
                  const TProcAdapterOptions &AParametresPasse);

struct TypeLimitesReevaluation {
    bool Fait = false;
    uint32_t Limite1 = 0;
    uint32_t Limite2 = 0;
};

// What a run counted, for the benchmarks and the batch outputs.
struct TypeCompteursCalcul {
    int64_t Evaluations = 0;
    int64_t Reevaluations = 0;
    int64_t ReplacementsComplets = 0;
    int64_t PassesOptimisation = 0;
    int64_t CoursPlaces = 0;
};

// The working state of one run. Its pieces are public so that the windows' tests and the
// benchmarks can drive them one at a time; LancerCalcul is the whole run.
class TCalculCours {
public:
    TCalculCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                 IProgressionCalculCours *AProgression, TypeOptionsLancerCalcul AOptions,
                 TProcAdapterOptions AParametresPasse);

    void Executer();

    // The course's weeks for this run: the run's weeks within its potential domain.
    TypeDomaine DomaineCalculCours(uint32_t ACours) const;
    void EvaluerUrgence(uint32_t ACours);
    // The list is walked from its end, as a stack.
    void Reevaluer(TCardinalDynArray ACours);
    // 10 plus the courses of non-positive urgency, capped by delai_max_reevaluation, never
    // below 10.
    int32_t PeriodeReevaluation() const;
    // The smallest urgency among the courses to place, ties to the smaller number; 0 when
    // none is left.
    uint32_t ProchainCoursAPlacer() const;
    enum TypeFiltreVoisins : uint8_t { fvExtraitAPlacer, fvPose };
    // The courses sharing a resource (or its pupils) with a course of ACours, ascending.
    TypeEnsembleCardinal CoursVoisins(const TypeEnsembleCardinal &ACours,
                                      TypeFiltreVoisins AFiltre) const;
    void InitialiserLimites();
    void MAJLimites();
    TypeEnsembleCardinal ReplacerCoursPlaces();
    void TraiterMauvaisesPlaces(TypeEnsembleCardinal &ADeplaces);
    // The placed or locked courses not already reported whose place is no longer possible
    // without relaxation, in table order.
    TCardinalDynArray DiagnostiquerCoursPlaces(const TypeEnsembleCardinal &ADejaSignales);

    MappingCardinalInteger CarteUrgences;
    TypeEnsembleCardinal Deplaces;
    TypeEnsembleCardinal TousDeplaces;
    TypeEnsembleCardinal FamilleDeplaces;
    TypeEnsembleCardinal DejaSignales;
    TypeLimitesReevaluation Limites;
    TypeDomaine Semaines;
    bool Arret = false;
    bool Echec = false;
    TypeCompteursCalcul Compteurs;

private:
    bool Interrompu() const;
    bool EstPlace(uint32_t ACours) const;
    uint32_t NombreExtraitsAPoser() const;
    void PlacerCours(uint32_t ACours);
    void OptimisationFinale(uint32_t ADebut);

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    IProgressionCalculCours *FProgression;
    TPtr<IProgressionSolutionneur> FSolutionneurPtr;
    IProgressionSolutionneur *FSolutionneur = nullptr;
    TypeOptionsLancerCalcul FOptions;
    TProcAdapterOptions FParametresPasse;
};

// One whole run (see TCalculCours).
void LancerCalcul(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                  IProgressionCalculCours *AProgression, TypeOptionsLancerCalcul AOptions,
                  const TProcAdapterOptions &AParametresPasse,
                  TypeCompteursCalcul *ACompteurs = nullptr);
// The run with every table's current row saved first and given back after, also when an
// exception passes. ANetBase: the base's stored form (the form of the base's number when
// nil; a base without one saves nothing).
void LancerCalculSauvegardeCourants(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                    IProgressionCalculCours *AProgression,
                                    TypeOptionsLancerCalcul AOptions, TNetBase *ANetBase = nullptr);
