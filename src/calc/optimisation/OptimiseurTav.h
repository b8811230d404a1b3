#pragma once

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/optimisation/DeltaEval.h"
#include "calc/optimisation/StatistiquesRessource.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsCalcul.h"

#include <array>
#include <cstdint>
#include <memory>

class TBaseViVur;
class TMoteurStatistiques;
struct IOptimiseurEvaluateur;

// A criterion over a genre's totals as an exact fraction; a denominator of 0 (no week
// analysed) reads as 0.
struct TypeValeurCritere {
    int64_t Numerateur = 0;
    int64_t Denominateur = 0;

    // The sign of this - AAutre: positive when this one is the larger.
    int32_t Comparer(const TypeValeurCritere &AAutre) const;
    friend bool operator==(const TypeValeurCritere &, const TypeValeurCritere &) = default;
};

// The value of ACritere over the teachers' (ttoProfs) or classes' totals of AStats, with
// APlacesParSequence the divisor of the gaps (0 read as 1).
TypeValeurCritere ValeurCritere(const TypeStatsGlobales &AStats, TypeChoixOptim ACritere,
                                TypeTypeOptim AType, uint32_t APlacesParSequence);

// What one optimisation did, for the windows and the benchmarks.
struct TypeCompteursOptimiseurTav {
    int32_t Passes = 0;
    int64_t Traites = 0;
    int64_t Deplaces = 0;
    int32_t Approfondissements = 0;
    // The complete branches the search asked this judge about.
    int64_t Evaluations = 0;
};

// Improves a complete timetable without breaking it: pass after pass the placed courses are
// taken worst served first (the scores of their teachers, or of their classes), each is
// removed and the best-place search asked for another place inside a transaction kept only
// when this object, the search's judge at a complete branch, finds the move an improvement.
// A pass that keeps few moves makes the search deeper; the deepening stops at the search's
// own depth limit, so that a run always ends. Each kept move is committed on its own: an
// interruption leaves the last accepted timetable. The progress object may be nil.
class TOptimiseurTav : public TObjetInterfacable, public IAmeliorationOptim {
    TAV_INTERFACES(TOptimiseurTav, TObjetInterfacable, IAmeliorationOptim)
public:
    TOptimiseurTav(TBaseViVur &ABase, IProgressionOptimiseur *AProgression);

    void SetMoteurStats(TMoteurStatistiques &AMoteur);
    // Gains cleared; the engine prepared over ADomaine and its statistics copied as the
    // initial and the current evaluation.
    void InitialiserStatistiques(TypeDomaine ADomaine);
    TypeValeurCritere ValeurCritereCourante(TypeChoixOptim ACritere, TypeTypeOptim AType) const;
    // Always true. The engine is set and the statistics prepared before.
    bool Optimiser(const TypeDateEffet &ADateEffet, TypeDomaine ADomaine,
                   TypeResolutionOptimisation AGenre, bool AFractionner, uint32_t ANumeroRessource);
    bool EstUneAmelioration(const TypeEnsembleCardinal &ACoursDeplaces,
                            TypeDomaine ADomaine) override;
    // The study-period courses through the evaluator-driven loop of the solver, bracketed as
    // an optimisation. Always true.
    bool LancerOptimisationPermanences(const TypeDateEffet &ADateEffet,
                                       IOptimiseurEvaluateur &ASource, bool AIncNiveaux);

    // The placed ordinary courses of the extraction meeting ADomaine, not in AExclus, by
    // decreasing total score of their resources of the kind's genres in AStats, equal totals
    // by decreasing number.
    TypeListeCardinal CoursAOptimiserTries(TypeDomaine ADomaine, TypeResolutionOptimisation AGenre,
                                           const TAssociationRessourceStats &AStats,
                                           const TypeEnsembleCardinal &AExclus) const;
    // Positions 1 and 2 of the priority list of AType up to the first tcoAucun: false when
    // one is worse in ANouv than in ARef.
    bool CriteresNonDegrades(TypeTypeOptim AType, TypeGenreRessource AGenre,
                             const TypeStatsGlobales &ARef, const TypeStatsGlobales &ANouv) const;

    std::array<TypeListePrioOptim, 2> FChoixOptim;
    double GainClasses() const { return FGainClasses; }
    double GainProfs() const { return FGainProfs; }
    const TAssociationRessourceStats &EvaluationInitiale() const { return *FEvaluationInitiale; }
    const TAssociationRessourceStats &EvaluationCourante() const { return *FEvaluationCourante; }
    const TypeCompteursOptimiseurTav &Compteurs() const { return FCompteurs; }

protected:
    ~TOptimiseurTav() override;

private:
    void OptimiserCours(const TypeDateEffet &ADateEffet, TypeDomaine ADomaine, bool AFractionner);
    bool Interrompu() const;
    uint32_t PlacesParSequence() const;

    TBaseViVur &FBase;
    TPtr<IProgressionOptimiseur> FProgression;
    uint32_t FNumeroRessource = 0;
    std::unique_ptr<TAssociationRessourceStats> FEvaluationInitiale;
    std::unique_ptr<TAssociationRessourceStats> FEvaluationCourante;
    std::unique_ptr<TAssociationRessourceStats> FAssociationModifs;
    TypeResolutionOptimisation FGenreOptim = roAucun;
    TMoteurStatistiques *FMoteurStats = nullptr;
    std::unique_ptr<TDeltaEval> FDeltaEval;
    double FGainClasses = 0;
    double FGainProfs = 0;
    TypeCompteursOptimiseurTav FCompteurs;
};
