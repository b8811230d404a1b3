// The best-place search and the resolver of failed courses on the generated school of the
// query benchmarks (BaseGenereeRequetes.h) with its courses unplaced, weekly and of one
// calendar, through the fake course service of the calculation's tests. The school is placed
// by the course solver, then one course in twenty is taken off again (95 % placed).
// - The best-place search of one of those courses with 0, 1 and 2 levels of removals (the
//   depth limit 1, 2 and 3), each search rolled back, beside the plainest code doing the
//   work of budget 0: the course's values evaluated once, its best free place taken.
// - ResoudreCoursEnEchec over the courses taken off, set in failure, at 400 and 1,500
//   courses (the solver's run leaves no course in failure on this school).
// The start-up of the layers is BenchNoyau.cpp's.
#include "calc/EcoleAPlacerBench.h"

#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/resolution/EvaluationCours.h"
#include "calc/resolution/RechercheMeilleurePlace.h"
#include "calc/resolution/ResoluteurEchecs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The school placed by the solver, then every twentieth placed course off again.
struct TEcolePlacee : TEcoleAPlacer {
    TCardinalDynArray Deposes;

    TEcolePlacee(int ANombreCours, bool ADeposer) : TEcoleAPlacer(ANombreCours) {
        TControleBench controle(*Base);
        TypeEnsembleCardinal cours(std::span<const uint32_t>(Generee.Cours));
        TypeEnsembleCardinal exclus;
        ResoudreCoursParPasses(*Base, TypeDateEffet(), cours, Annee, false, 1, 2, Adaptateur(),
                               controle, exclus, false, nullptr);
        if (!ADeposer) return;
        const TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
        int rang = 0;
        for (uint32_t c : Generee.Cours) {
            if (Base->XiCours->GetExistant(c).Etat != Pose || ++rang % 20) continue;
            Faux->DeposerCours(TypeDateEffet(), c, Annee, {});
            Deposes.append(c);
        }
        t->Commit();
    }
    int NonPlaces() const { return int(Generee.Cours.size()) - Places(); }
};

void BM_RechercheMeilleurePlace(benchmark::State &AState) {
    TEcolePlacee ecole(400, true);
    const uint32_t cours = ecole.Deposes.value(0);
    TypeCompteursRecherche total;
    int succes = 0;
    for (auto _ : AState) {
        const TPtr<ITransactionBase> tr = ecole.Base->DebuterTransaction(false);
        TRechercheMeilleurePlace r(*ecole.Base, TypeDateEffet(), nullptr, roResolutionCours,
                                   ecole.Annee);
        r.FNiveauRecursiviteMax = uint32_t(AState.range(0)) + 1;
        TypeCoursADeposer e = r.CoursADeposerDe(cours, 1);
        e.DomaineTraitement = r.DomaineTraitementCours(cours, ecole.Annee);
        succes += r.RechercheMeilleurePlace(e);
        tr->Rollback();
        total.Noeuds += r.Compteurs().Noeuds;
        total.Placements += r.Compteurs().Placements;
        total.Rollbacks += r.Compteurs().Rollbacks;
    }
    const double n = double(AState.iterations());
    AState.counters["noeuds"] = double(total.Noeuds) / n;
    AState.counters["placements"] = double(total.Placements) / n;
    AState.counters["rollbacks"] = double(total.Rollbacks) / n;
    AState.counters["succes"] = double(succes) / n;
}
BENCHMARK(BM_RechercheMeilleurePlace)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The plain free-place scan: the course's values, its best possible place, one placement.
void BM_MeilleurePlaceLibreSimple(benchmark::State &AState) {
    TEcolePlacee ecole(400, true);
    const uint32_t cours = ecole.Deposes.value(0);
    TValeursPlacesAssouplies valeurs(*ecole.Base);
    const uint32_t ppc = ecole.Base->ParametresGrille->GetPlacesParCycle();
    const uint32_t duree = ecole.Base->XiCours->GetExistant(cours).Duree;
    for (auto _ : AState) {
        const TPtr<ITransactionBase> tr = ecole.Base->DebuterTransaction(false);
        TypeEvaluationCours ev;
        EvaluerCours(ev, *ecole.Base, TypeDateEffet(), cours, meEvaluerCoursSolutionEchec, valeurs,
                     nullptr, nullptr, {}, ecole.Annee, false, cModeAutomatique);
        int32_t meilleure = -1;
        int32_t valeur = 0;
        for (uint32_t p = 0; p + duree <= ppc; ++p) {
            if (!valeurs.Possible(ecole.Annee, int32_t(p))) continue;
            const int32_t v = valeurs.GetValeurMoyenneSurDomaine(ecole.Annee, p);
            if (meilleure < 0 || v > valeur) {
                meilleure = int32_t(p);
                valeur = v;
            }
        }
        if (meilleure >= 0)
            ecole.Faux->Placer(TypeDateEffet(), cours, uint32_t(meilleure),
                               TypeGenrePeriode::SemaineAB, 0, ecole.Annee, {});
        tr->Rollback();
        benchmark::DoNotOptimize(meilleure);
    }
}
BENCHMARK(BM_MeilleurePlaceLibreSimple)->Unit(benchmark::kMicrosecond);

// The resolver over the courses in failure; the time per course it placed.
void BM_ResoudreCoursEnEchec(benchmark::State &AState) {
    int avant = 0, apres = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        auto ecole = std::make_unique<TEcolePlacee>(int(AState.range(0)), true);
        // The courses taken off stand for the failures a run leaves: this school's run
        // leaves none.
        const TPtr<ITransactionBase> t = ecole->Base->DebuterTransaction(false);
        ecole->Faux->ModifierRaisonEchec(ecole->Deposes, Indetermine);
        t->Commit();
        avant = ecole->NonPlaces();
        // What the windows set before a run over all failed courses.
        NombreEchecsInitial() = uint32_t(avant);
        TypeEnsembleCardinal deplaces;
        AState.ResumeTiming();
        ResoudreCoursEnEchec(*ecole->Base, TypeDateEffet(), roResolutionCours, {}, nullptr,
                             ecole->Annee, {}, false, deplaces, 0, 0);
        AState.PauseTiming();
        apres = ecole->NonPlaces();
        ecole.reset();
        AState.ResumeTiming();
    }
    const double resolus = std::max(avant - apres, 1);
    AState.counters["echecs_avant"] = avant;
    AState.counters["echecs_apres"] = apres;
    AState.counters["par_cours_resolu"] =
        benchmark::Counter(resolus * double(AState.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResoudreCoursEnEchec)
    ->Arg(400)
    ->Arg(1500)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
