/*
 * Tries to improve the timetables of teachers or classes by moving placed courses one at a time.
 * OptimiserCours ranks the courses worst first, lifts each inside a transaction and lets
 * TRechercheMeilleurePlace look for a place, with this object as its judge. A favourable verdict
 * in EstUneAmelioration leaves the changed records in FAssociationModifs; a committed move merges
 * them into FEvaluationCourante, while FEvaluationInitiale stays the reference for the whole run.
 * SetMoteurStats, then InitialiserStatistiques, must come before Optimiser.
 * LancerOptimisationPermanences has its own path, handing the search to OptimiserSelonEvaluateur.
 */
#include "calc/optimisation/OptimiseurTav.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/DefViolations.h"
#include "calc/contrats/CalculServiceSubstitut.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/OptimiseurEvaluateur.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/optimisation/MoteurStatistiques.h"
#include "calc/resolution/OptimisationSelonEvaluateur.h"
#include "calc/resolution/RechercheMeilleurePlace.h"
#include "calc/violations/GestionViolationsDeBase.h"

#include "core/socle/ChaineRessource.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>
#include <utility>
#include <vector>

// %1 receives the depth level plus one and %2 the pass label. The suffix RS_PasseSuivante is glued
// straight to the pass number, so pass 2 reads "2ème passe".
TAV_RESSOURCE(OptimiseurTav, RS_Niveau, "Niveau %1   %2")
TAV_RESSOURCE(OptimiseurTav, RS_PremierePasse, "1ère passe")
TAV_RESSOURCE(OptimiseurTav, RS_PasseSuivante, "ème passe")

namespace {

using G = TypeGenreRessource;

// Beyond any real run: a judge that kept accepting equal states would otherwise start passes
// for ever at the same depth.
constexpr int32_t cNombreMaxPassesOptimiseur = 1000;

// Decides whether EstUneAmelioration judges at all: for a genre outside this list it accepts every
// move without evaluating it.
bool EstGenreOptimisation(TypeResolutionOptimisation AGenre) {
    return AGenre == roOptimisationCoursDesProfs || AGenre == roOptimisationCoursDesClasses ||
           AGenre == roOptimisationCoursUnProf || AGenre == roOptimisationCoursUneClasse ||
           AGenre == roOptimisationPermanence;
}

bool OptimiseLesProfs(TypeResolutionOptimisation AGenre) {
    return AGenre == roOptimisationCoursDesProfs || AGenre == roOptimisationCoursUnProf;
}

// Both this and OptimiseLesProfs are false for roOptimisationPermanence; CoursAOptimiserTries then
// ranks by teachers, whereas EstUneAmelioration takes the class as principal genre.
bool OptimiseLesClasses(TypeResolutionOptimisation AGenre) {
    return AGenre == roOptimisationCoursDesClasses || AGenre == roOptimisationCoursUneClasse;
}

// Tested when the list is built and again just before a course is tried, since its state may have
// changed in between. A course sharing no week with ADomaine is left out.
bool EstCoursAOptimiser(const TypeCours &ACours, TypeDomaine ADomaine) {
    return ACours.StatutCours == EnseignementNormal && ACours.Parente != CoursFils &&
           ACours.EstExtrait && ACours.Etat == Pose && !(ACours.DomaineCours * ADomaine).EstVide();
}

// The totals of ACourante once the records of AModifs replace its own, without copying the
// store: only the totals are compared.
TypeStatsGlobales TotauxApres(const TAssociationRessourceStats &ACourante,
                              const TAssociationRessourceStats &AModifs) {
    // Works on a copy of the totals, so a refused move leaves ACourante untouched.
    TypeStatsGlobales r = ACourante.StatsGlobales();
    for (size_t g = 0; g < NombreGenresCumules; ++g) {
        const G genre = G(g);
        for (auto it = AModifs.StatsDeGenre(genre).cbegin();
             it != AModifs.StatsDeGenre(genre).cend(); ++it) {
            // A record already counted is taken out before its replacement goes in; one that
            // ACourante lacks is simply added. A total of 50 with a record going from 8 to 5
            // becomes 50 - 8 + 5 = 47.
            if (ACourante.HasKey(genre, it.key()))
                r[g].Cumuler(ACourante.GetStats(genre, it.key()), -1);
            r[g].Cumuler(it.value(), 1);
        }
    }
    return r;
}

// Everything a run changes around the base, given back in reverse order on every exit: the
// deferred processing of kind 7, the user's operation, the list kind, the calculation marker,
// the unavailabilities not to apply, the relaxations, the forced violations, the father-course
// data, the course service's series and the level object.
class TEnvironnementOptimisation {
public:
    // The initialiser list saves the old values before the body changes any of them. Build this
    // before reading NiveauDeResolutionOptimisation or creating the search, because the level is
    // initialised here.
    TEnvironnementOptimisation(TBaseViVur &ABase, TypeDomaine ADomaine,
                               const TypeDateEffet &ADateEffet, TypeResolutionOptimisation AGenre)
        : FBase(ABase), FGenreListe(GenreListeCourante), FMarqueur(MarqueurCalcul),
          FIndisp(ABase.ParametresCalculateur->GetIndispANePasAppliquer()) {
        if (const auto &f = CrochetsAffichage().TraitementDiffere) f(7, true);
        FOperation =
            TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcOptimisation, ABase);
        FSubstituts = std::make_unique<TCalculServiceSubstitut>(ABase);
        MarqueurCalcul = 2;
        ABase.ParametresCalculateur->SetIndispANePasAppliquer(TypeDiagnostics());
        NiveauDeResolutionOptimisation().Initialiser(AGenre, false);
        FService = AccesServiceCours(ABase);
        FService->DebuterResolution();
        // The violations the run starts with stay admitted, the relaxations being off.
        if (TJeuDAssouplissements *j = JeuDAssouplissements(ABase)) {
            FActif = j->JeuActif;
            j->JeuActif = false;
            // Forced violations are fixed only when a set of relaxations exists; FViolations
            // remembers it so that the destructor frees only what was really fixed.
            if (TGestionViolationsDeBase *g = GestionViolationsDeBase(ABase)) {
                g->FixerLesViolationsForcees(*j, ADomaine);
                FViolations = true;
            }
        }
        TOptimisationsCoursPeres::DeBase(ABase).FixerOptimisationsCoursPeres(0, ADomaine,
                                                                             ADateEffet);
    }
    // The order mirrors the constructor's. The list kind is put back once the operation has been
    // released, so whatever that release does to it is overwritten, and deferred processing
    // resumes last, when everything else is restored.
    ~TEnvironnementOptimisation() {
        TOptimisationsCoursPeres::DeBase(FBase).LibererOptimisationsCoursPeres();
        if (FViolations)
            if (TGestionViolationsDeBase *g = GestionViolationsDeBase(FBase))
                g->LibererLesViolationsForcees();
        if (TJeuDAssouplissements *j = JeuDAssouplissements(FBase)) j->JeuActif = FActif;
        FService->TerminerResolution();
        NiveauDeResolutionOptimisation().Finaliser();
        FBase.ParametresCalculateur->SetIndispANePasAppliquer(FIndisp);
        MarqueurCalcul = FMarqueur;
        FSubstituts.reset();
        FOperation = nullptr;
        GenreListeCourante = FGenreListe;
        if (const auto &f = CrochetsAffichage().TraitementDiffere) f(7, false);
    }
    // A copy would restore the same global state twice, the second time over values set since.
    TEnvironnementOptimisation(const TEnvironnementOptimisation &) = delete;
    TEnvironnementOptimisation &operator=(const TEnvironnementOptimisation &) = delete;

private:
    TBaseViVur &FBase;
    uint8_t FGenreListe;
    uint8_t FMarqueur;
    TypeDiagnostics FIndisp;
    // Holding this reference keeps the user's operation going; the destructor drops it explicitly
    // so that it ends before the list kind is restored.
    TPtr<INotifieurDebutFinOperationCours> FOperation;
    std::unique_ptr<TCalculServiceSubstitut> FSubstituts;
    TPtr<IServiceCours> FService;
    // Only meaningful when the base has a set of relaxations; without one it is neither saved nor
    // written back.
    bool FActif = false;
    bool FViolations = false;
};

// Rolled back unless committed, also when the search raises.
class TTransactionCours {
public:
    explicit TTransactionCours(TBaseViVur &ABase) : FTransaction(ABase.DebuterTransaction(false)) {}
    // The test on EstOuverte makes the rollback harmless after a Commit, and leaving the scope by
    // an exception undoes the lifted course as well.
    ~TTransactionCours() {
        if (FTransaction->EstOuverte()) FTransaction->Rollback();
    }
    TTransactionCours(const TTransactionCours &) = delete;
    TTransactionCours &operator=(const TTransactionCours &) = delete;
    void Commit() { FTransaction->Commit(); }

private:
    TPtr<ITransactionBase> FTransaction;
};

} // namespace

// Compares the two fractions without dividing, so no rounding can hide a small difference: 3/4
// against 5/7 gives 21 against 20, hence 1. A zero denominator makes the value 0/1, equal to any
// other zero.
int32_t TypeValeurCritere::Comparer(const TypeValeurCritere &AAutre) const {
    // Products of 64-bit totals: the cross products need 128 bits.
    const __int128 n1 = Denominateur == 0 ? 0 : Numerateur;
    const __int128 d1 = Denominateur == 0 ? 1 : Denominateur;
    const __int128 n2 = AAutre.Denominateur == 0 ? 0 : AAutre.Numerateur;
    const __int128 d2 = AAutre.Denominateur == 0 ? 1 : AAutre.Denominateur;
    __int128 a = n1 * d2, b = n2 * d1;
    // Cross-multiplying by denominators of opposite signs reverses the inequality, and the swap
    // puts it right: 1/-2 against 1/3 gives 3 and -2, swapped to -2 and 3, hence -1.
    if ((d1 < 0) != (d2 < 0)) std::swap(a, b);
    return a > b ? 1 : a < b ? -1 : 0;
}

// Builds a fraction rather than a quotient, to be compared with Comparer. Any type other than
// ttoProfs reads the class totals; class parts are not included.
TypeValeurCritere ValeurCritere(const TypeStatsGlobales &AStats, TypeChoixOptim ACritere,
                                TypeTypeOptim AType, uint32_t APlacesParSequence) {
    const TypeCumulStats &s = AStats[AType == ttoProfs ? size_t(G::Professeur) : size_t(G::Classe)];
    int64_t valeur = 0;
    switch (ACritere) {
    case tcoDJLibres: valeur = s.CumulDemiJoursQuinzaine; break;
    case tcoTrous:
        // Gap lengths are counted in places and reduced to whole sequences, the remainder being
        // dropped: 7 + 4 places at 4 per sequence count as 2. A zero sequence length is taken as 1
        // to avoid dividing by zero.
        valeur = (s.CumulDureeTrousHeuresPleines + s.CumulDureeTrousReliquats) /
                 int64_t(APlacesParSequence ? APlacesParSequence : 1);
        break;
    case tcoIsoles: valeur = s.CumulCoursIsoles; break;
    case tcoMemesHoraires: valeur = s.CumulNbCoursSemblablesMemeHoraire; break;
    case tcoAucun: break;
    }
    // With a value of 2, 5 elements analysed and 2 cycles this is 10/2. tcoAucun gives a zero
    // numerator, so it compares equal to itself whatever the totals.
    return {valeur * s.CumulNombreElementsAnalyses, s.CumulNbCycles};
}

TOptimiseurTav::TOptimiseurTav(TBaseViVur &ABase, IProgressionOptimiseur *AProgression)
    : TObjetInterfacable(true), FBase(ABase), FProgression(AProgression),
      FEvaluationInitiale(std::make_unique<TAssociationRessourceStats>()),
      FEvaluationCourante(std::make_unique<TAssociationRessourceStats>()),
      FAssociationModifs(std::make_unique<TAssociationRessourceStats>()) {
    // With no criterion chosen, CriteresNonDegrades refuses nothing and the verdict rests on the
    // delta evaluation alone.
    FChoixOptim.fill({tcoAucun, tcoAucun, tcoAucun});
}

TOptimiseurTav::~TOptimiseurTav() = default;

// The engine is kept as a plain pointer, so it must outlive its use here. FDeltaEval is created on
// the first call and only redirected afterwards, which means that it exists exactly when an engine
// has been set; EstUneAmelioration relies on this.
void TOptimiseurTav::SetMoteurStats(TMoteurStatistiques &AMoteur) {
    FMoteurStats = &AMoteur;
    if (!FDeltaEval) {
        FDeltaEval =
            std::make_unique<TDeltaEval>(AMoteur, 0, G::Professeur, G::Classe, nullptr, nullptr);
        FDeltaEval->AutoriserDepassementSeuils = false;
    } else {
        FDeltaEval->SetMoteurStats(AMoteur);
    }
}

// Gives both evaluations the same starting point. Optimiser clears the engine's statistics when it
// ends and never resets the gains, so call this again before each run.
void TOptimiseurTav::InitialiserStatistiques(TypeDomaine ADomaine) {
    FGainClasses = FGainProfs = 0;
    if (!FMoteurStats) return;
    FMoteurStats->PreparerPourOptimisation(ADomaine);
    FEvaluationInitiale->Assign(FMoteurStats->Statistiques());
    FEvaluationCourante->Assign(FMoteurStats->Statistiques());
}

uint32_t TOptimiseurTav::PlacesParSequence() const {
    return FBase.ParametresGrille->GetPlacesParSequence();
}

TypeValeurCritere TOptimiseurTav::ValeurCritereCourante(TypeChoixOptim ACritere,
                                                        TypeTypeOptim AType) const {
    return ValeurCritere(FEvaluationCourante->StatsGlobales(), ACritere, AType,
                         PlacesParSequence());
}

// Without a progression object a run cannot be interrupted and goes on until its own stopping
// conditions.
bool TOptimiseurTav::Interrompu() const {
    return FProgression && FProgression->InterruptionDemandee();
}

// Answers true even when there was no engine, nothing to move or an interruption; FCompteurs tells
// what was done.
bool TOptimiseurTav::Optimiser(const TypeDateEffet &ADateEffet, TypeDomaine ADomaine,
                               TypeResolutionOptimisation AGenre, bool AFractionner,
                               uint32_t ANumeroRessource) {
    FCompteurs = {};
    FNumeroRessource = ANumeroRessource;
    FGenreOptim = AGenre;
    {
        // The statistics are stale once courses moved, also when an error stops the run.
        struct TEffacement {
            TMoteurStatistiques *Moteur;
            ~TEffacement() {
                if (Moteur) Moteur->ClearStats();
            }
        } effacement{FMoteurStats};
        OptimiserCours(ADateEffet, ADomaine, AFractionner);
    }
    // Comes after the inner scope, so the list is refreshed once the environment is restored and
    // the stale statistics are gone.
    RafraichirListeCourante();
    return true;
}

// A course's weight is the sum of the penalties of its teachers, or of its groups, classes and
// class parts, so the courses of the worst timetables come first. FNumeroRessource plays no part
// in the choice. Without an engine all weights are 0.
TypeListeCardinal TOptimiseurTav::CoursAOptimiserTries(TypeDomaine ADomaine,
                                                       TypeResolutionOptimisation AGenre,
                                                       const TAssociationRessourceStats &AStats,
                                                       const TypeEnsembleCardinal &AExclus) const {
    const bool classes = OptimiseLesClasses(AGenre);
    auto considere = [classes](G AGenreRessource) {
        return classes ? AGenreRessource == G::Groupe || AGenreRessource == G::Classe ||
                             AGenreRessource == G::PartieDivision
                       : AGenreRessource == G::Professeur;
    };
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    std::vector<std::pair<double, uint32_t>> totaux;
    for (uint32_t c : FBase.XiCours->TousLesNumeros()) {
        if (AExclus.Contains(c)) continue;
        if (!EstCoursAOptimiser(FBase.XiCours->GetExistant(c), ADomaine)) continue;
        double total = 0;
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            if (!considere(r.GenreRessource)) continue;
            // Each resource is scored with its own genre's weights (a class part has its
            // class's); groups have no record and score as an empty timetable.
            if (FMoteurStats)
                total += FMoteurStats->_Evaluer_Reel(
                    r.GenreRessource, r.NumeroRessource,
                    AStats.GetStats(r.GenreRessource, r.NumeroRessource));
        }
        totaux.emplace_back(total, c);
    }
    // Equal weights fall back on the higher number first, which keeps the order repeatable:
    // courses 7 and 12 at 40 and 9 at 55 come out as 9, 12, 7.
    std::sort(totaux.begin(), totaux.end(), [](const auto &A, const auto &B) {
        return A.first != B.first ? A.first > B.first : A.second > B.second;
    });
    TypeListeCardinal r;
    for (const auto &t : totaux) r.Add(t.second);
    return r;
}

// A higher value counts as worse. Only the first two choices of AType are read, and an empty first
// one ends the loop, so the second is then ignored.
bool TOptimiseurTav::CriteresNonDegrades(TypeTypeOptim AType, TypeGenreRessource AGenre,
                                         const TypeStatsGlobales &ARef,
                                         const TypeStatsGlobales &ANouv) const {
    const uint32_t pps = PlacesParSequence();
    for (size_t i = 0; i < 2; ++i) {
        const TypeChoixOptim critere = FChoixOptim[size_t(AType)][i];
        if (critere == tcoAucun) break;
        // If the reference has 12 half-days and the new state 11 over the same elements and
        // cycles, d is -1; reversed to 1, it refuses the move.
        int32_t d = ValeurCritere(ANouv, critere, AType, pps)
                        .Comparer(ValeurCritere(ARef, critere, AType, pps));
        // More free half-days are better, unless the courses are to be spread over the week.
        if (critere == tcoDJLibres &&
            !(FMoteurStats && FMoteurStats->Params[AGenre].MinimiserDJLibres))
            d = -d;
        if (d > 0) return false;
    }
    return true;
}

// Judges the timetable as it stands with ACoursDeplaces moved. On success it overwrites
// FAssociationModifs, which OptimiserCours imports after the commit, so the last accepted state is
// the one that counts.
bool TOptimiseurTav::EstUneAmelioration(const TypeEnsembleCardinal &ACoursDeplaces,
                                        TypeDomaine ADomaine) {
    if (!EstGenreOptimisation(FGenreOptim)) return true;
    if (!FDeltaEval) return false;
    ++FCompteurs.Evaluations;
    const bool profs = OptimiseLesProfs(FGenreOptim);
    const G principal = profs ? G::Professeur : G::Classe;
    const G second = profs ? G::Classe : G::Professeur;
    FDeltaEval->Init(FNumeroRessource, principal, second, FEvaluationCourante.get(),
                     FEvaluationInitiale.get());
    // Must stay alive until the evaluation is over: the evaluator receives a view of this array.
    const TCardinalDynArray deplaces = ACoursDeplaces.Items();
    FDeltaEval->SetCoursDeplaces(
        std::span<const uint32_t>(deplaces.data(), size_t(deplaces.size())));
    bool ok = FDeltaEval->CalculerAmelioration(ADomaine);
    // The totals are checked only when no single resource is targeted. The reference is the
    // initial evaluation, not the current one, so a move may give back part of an earlier gain but
    // not fall below the start.
    if (ok && FNumeroRessource == 0) {
        const TypeStatsGlobales apres =
            TotauxApres(*FEvaluationCourante, FDeltaEval->GetAssocModifs());
        const TypeStatsGlobales &initiale = FEvaluationInitiale->StatsGlobales();
        ok = CriteresNonDegrades(profs ? ttoProfs : ttoClasses, principal, initiale, apres);
        // The other genre's criteria are imposed only when its CoefPerteQualite is 0.
        if (ok && FMoteurStats->Params[second].CoefPerteQualite == 0)
            ok = CriteresNonDegrades(profs ? ttoClasses : ttoProfs, second, initiale, apres);
    }
    if (ok) {
        FAssociationModifs->Assign(FDeltaEval->GetAssocModifs());
        // A negative delta is an improvement, hence the subtraction: a delta of -3.5 raises the
        // gain by 3.5.
        FGainClasses -= FDeltaEval->GetDelta(G::Classe).DeltaCourant;
        FGainProfs -= FDeltaEval->GetDelta(G::Professeur).DeltaCourant;
    }
    return ok;
}

void TOptimiseurTav::OptimiserCours(const TypeDateEffet &ADateEffet, TypeDomaine ADomaine,
                                    bool AFractionner) {
    if (!FMoteurStats) return;
    // Leaves before the environment is built, so a run with nothing to move changes nothing around
    // the base.
    if (CoursAOptimiserTries(ADomaine, FGenreOptim, *FEvaluationCourante, {}).Count() == 0) return;
    TEnvironnementOptimisation environnement(FBase, ADomaine, ADateEffet, FGenreOptim);
    TNiveauDeResolutionOptimisation &niveaux = NiveauDeResolutionOptimisation();
    TRechercheMeilleurePlace recherche(FBase, ADateEffet, FProgression.get(), FGenreOptim,
                                       ADomaine);
    recherche.FIntfOptim = this;
    recherche.FIntfProgression = FProgression.get();
    recherche.FFractionnerCoursFixes = AFractionner;
    // Set, like traites at 1, just to enter the first pass. Each pass then resets it, and a pass
    // that ends with it still false stops the run.
    recherche.FLimiteResoluteurAtteinte = true;
    recherche.FNiveauRecursiviteMax = niveaux.Valeur();
    FEvaluationCourante->Assign(FMoteurStats->Statistiques());

    int32_t passe = 0;
    int64_t traites = 1;
    while (!Interrompu() && recherche.FLimiteResoluteurAtteinte && traites > 0 &&
           FCompteurs.Passes < cNombreMaxPassesOptimiseur) {
        ++passe;
        ++FCompteurs.Passes;
        if (FProgression) {
            const QString libelle =
                passe == 1 ? ChargerChaineRessourceTraduite(OptimiseurTav_RS_PremierePasse)
                           : QString::number(passe) +
                                 ChargerChaineRessourceTraduite(OptimiseurTav_RS_PasseSuivante);
            FProgression->AfficherTexte(ChargerChaineRessourceTraduite(OptimiseurTav_RS_Niveau)
                                            .arg(niveaux.Niveau(FGenreOptim) + 1)
                                            .arg(libelle));
            FProgression->SetPosition(0);
        }
        // Courses are counted per pass; a pass that tries none ends the run.
        traites = 0;
        int64_t succes = 0;
        recherche.FLimiteResoluteurAtteinte = false;
        recherche.FTableauCoursSansSolution.Clear();
        TypeEnsembleCardinal traitesPasse;
        TypeListeCardinal liste =
            CoursAOptimiserTries(ADomaine, FGenreOptim, *FEvaluationCourante, traitesPasse);
        int32_t position = 0;
        while (position < liste.Count()) {
            // The list is a snapshot and pending messages are handled before each trial, so the
            // interruption, the course's existence and its state are all checked again afterwards.
            const uint32_t c = liste.GetVal(position++);
            TraiterMessagesEnAttente();
            if (Interrompu()) break;
            if (!FBase.XiCours->Existe(c) ||
                !EstCoursAOptimiser(FBase.XiCours->GetExistant(c), ADomaine))
                continue;
            bool ok = false;
            {
                // The inner scope ends the transaction before the result is used: on failure the
                // course is back in place and FEvaluationCourante, left alone, still matches the
                // base.
                TTransactionCours transaction(FBase);
                recherche.FTableauCoursSansSolution.Clear();
                TypeCoursADeposer cours;
                ok = recherche.DeposerLeCours(c, ADomaine, 1, cours) &&
                     recherche.RechercheMeilleurePlace(cours);
                if (ok) transaction.Commit();
            }
            ++traites;
            // Recorded before the list is rebuilt, failed or not, so that a course is tried at
            // most once per pass even though position returns to 0.
            traitesPasse.Add(c);
            if (ok) {
                // The course itself is added when the search does not report it, so that it is
                // marked along with those it displaced.
                TCardinalDynArray deplaces = recherche.FCoursDeplacesDernierSucces.Items();
                if (!deplaces.contains(c)) deplaces.append(c);
                FBase.XiCours->MarquerCours(deplaces);
                // The merge must precede both the copy into the engine and the new ranking, which
                // would otherwise rest on the records from before the move.
                FEvaluationCourante->Import(*FAssociationModifs);
                FMoteurStats->Statistiques().Assign(*FEvaluationCourante);
                liste =
                    CoursAOptimiserTries(ADomaine, FGenreOptim, *FEvaluationCourante, traitesPasse);
                position = 0;
                if (FNumeroRessource != 0) recherche.FTableauCoursSansSolution.Clear();
                if (FProgression) FProgression->NotifierModification();
                ++succes;
                ++FCompteurs.Deplaces;
                // A success calls for another pass, since a move may open places for courses
                // already tried.
                recherche.FLimiteResoluteurAtteinte = true;
            }
            if (FProgression) FProgression->SetPosition(int32_t(traites));
        }
        FCompteurs.Traites += traites;
        // Enough successes repeat the pass at the same depth: with 40 courses tried the threshold
        // is 40 / 20 + 1 = 3, so 4 successes repeat it and 3 deepen the search. The other cases go
        // back to the loop condition, which ends the run.
        if (traites == 0 || Interrompu() || !recherche.FLimiteResoluteurAtteinte ||
            succes > traites / 20 + 1)
            continue;
        // Few moves kept: a deeper search, in two steps of removals before a level more. At
        // the search's own depth limit there is nothing deeper to try, and the run ends.
        if (!recherche.FOptions.Contient(optIncNiveau1)) {
            if (!recherche.FOptions.Contient(optIncNiveau2))
                recherche.FOptions.Inclure(optIncNiveau2);
            else
                recherche.FOptions.Inclure(optIncNiveau1);
        } else {
            if (recherche.NiveauRecursiviteEffectif() >= cNiveauRecursiviteLimite) break;
            // The new level starts again without the two options, so each depth goes through the
            // same three stages: none, optIncNiveau2, then both.
            recherche.FOptions.Exclure(optIncNiveau1);
            recherche.FOptions.Exclure(optIncNiveau2);
            ++recherche.FNiveauRecursiviteMax;
            niveaux.Incrementer();
            // Restarts only the displayed pass number; FCompteurs.Passes keeps growing, so the cap
            // covers the passes of all depths together.
            passe = 0;
        }
        ++FCompteurs.Approfondissements;
    }
}

// ASource judges the moves here, not EstUneAmelioration. It needs no engine, and the result is
// true whatever the search achieved.
bool TOptimiseurTav::LancerOptimisationPermanences(const TypeDateEffet &ADateEffet,
                                                   IOptimiseurEvaluateur &ASource,
                                                   bool AIncNiveaux) {
    {
        struct TEffacement {
            TMoteurStatistiques *Moteur;
            ~TEffacement() {
                if (Moteur) Moteur->ClearStats();
            }
        } effacement{FMoteurStats};
        const uint8_t genreListe = GenreListeCourante;
        // Locals are destroyed in reverse order: substituts first, then this guard, then
        // effacement, so the statistics are cleared once the operation has ended and deferred
        // processing has resumed, also when the search raises.
        struct TRetour {
            uint8_t Genre;
            TPtr<INotifieurDebutFinOperationCours> Operation;
            ~TRetour() {
                Operation = nullptr;
                GenreListeCourante = Genre;
                if (const auto &f = CrochetsAffichage().TraitementDiffere) f(7, false);
            }
        } retour{genreListe, nullptr};
        if (const auto &f = CrochetsAffichage().TraitementDiffere) f(7, true);
        retour.Operation =
            TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcOptimisation, FBase);
        TCalculServiceSubstitut substituts(FBase);
        OptimiserSelonEvaluateur(FBase, ADateEffet, ASource, AIncNiveaux);
    }
    RafraichirListeCourante();
    return true;
}
