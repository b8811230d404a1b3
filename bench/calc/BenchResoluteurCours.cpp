// The course solver on the generated school of the query benchmarks (BaseGenereeRequetes.h)
// with its courses unplaced, weekly and of one calendar, through the fake course service of
// the calculation's tests: a whole run of ResoudreCoursParPasses on 100, 400 and 1,500
// courses beside the plainest code doing the same work (each course, in order, at the first
// place where none of its resources is taken, over arrays); the choice of the most urgent of
// 400 courses, cached and not, beside a std::set of (non-urgency, course); one placement and
// its rollback with 0, 1 and 3 courses in the way, beside its parts (the evaluation, a
// transaction opened and rolled back, one row written). The start-up of the layers is
// BenchNoyau.cpp's.
#include "calc/EcoleAPlacerBench.h"

#include "calc/FauxServicesCours.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/resolution/EvaluationCours.h"
#include "calc/resolution/ResoluteurCours.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>

namespace {

void BM_ResoudreCoursParPasses(benchmark::State &AState) {
    const int nombre = int(AState.range(0));
    TypeCompteursPlaceur compteurs;
    int places = 0, exclusTotal = 0;
    CompteursSquelette = {};
    for (auto _ : AState) {
        AState.PauseTiming();
        auto ecole = std::make_unique<TEcoleAPlacer>(nombre);
        TControleBench controle(*ecole->Base);
        TypeEnsembleCardinal cours(std::span<const uint32_t>(ecole->Generee.Cours));
        TypeEnsembleCardinal exclus;
        AState.ResumeTiming();
        ResoudreCoursParPasses(*ecole->Base, TypeDateEffet(), cours, ecole->Annee, false, 1, 2,
                               TEcoleAPlacer::Adaptateur(), controle, exclus, false, &compteurs);
        AState.PauseTiming();
        places = ecole->Places();
        exclusTotal = exclus.Count();
        ecole.reset();
        AState.ResumeTiming();
    }
    const double n = std::max(places, 1);
    AState.counters["places"] = places;
    AState.counters["exclus"] = exclusTotal;
    AState.counters["evaluations"] = double(compteurs.Evaluations);
    AState.counters["evaluations_par_place"] = double(compteurs.Evaluations) / n;
    AState.counters["verifications"] = double(compteurs.Verifications);
    AState.counters["transactions"] = double(compteurs.Transactions);
    AState.counters["placements"] = double(compteurs.Placements);
    AState.counters["rollbacks"] =
        double(CompteursSquelette.Rollbacks) / double(AState.iterations());
    AState.counters["par_cours_place"] = benchmark::Counter(
        n * double(AState.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResoudreCoursParPasses)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1500)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The plainest first fit over arrays read once from the same rows.
void BM_PremierePlaceLibre(benchmark::State &AState) {
    TEcoleAPlacer ecole(int(AState.range(0)));
    const uint32_t ppc = ecole.Base->ParametresGrille->GetPlacesParCycle();
    std::vector<std::vector<std::pair<int, uint32_t>>> ressources;
    for (uint32_t c : ecole.Generee.Cours) {
        std::vector<std::pair<int, uint32_t>> r;
        for (uint32_t rel : ecole.Base->XiRelationCoursRessource->RelationsDuCours(c)) {
            const TypeRelationCoursRessource &l =
                ecole.Base->XiRelationCoursRessource->GetExistant(rel);
            r.emplace_back(int(l.GenreRessource), l.NumeroRessource);
        }
        ressources.push_back(std::move(r));
    }
    int places = 0;
    for (auto _ : AState) {
        std::map<std::pair<int, uint32_t>, std::vector<bool>> pris;
        places = 0;
        for (const auto &r : ressources) {
            for (uint32_t p = 0; p < ppc; ++p) {
                bool libre = true;
                for (const auto &k : r) {
                    auto &v = pris[k];
                    if (v.empty()) v.assign(ppc, false);
                    libre = libre && !v[p];
                }
                if (!libre) continue;
                for (const auto &k : r) pris[k][p] = true;
                ++places;
                break;
            }
        }
        benchmark::DoNotOptimize(places);
    }
    AState.counters["places"] = places;
}
BENCHMARK(BM_PremierePlaceLibre)->Arg(100)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

// The choice among 400 courses: the first call evaluates them all, the next ones read the
// cache (cached) or evaluate again (uncached).
void BM_ChoisirCours(benchmark::State &AState) {
    TEcoleAPlacer ecole(400);
    const bool cache = AState.range(0) != 0;
    TPlaceurResoluteurCours placeur(*ecole.Base, TypeDateEffet(), ecole.Annee, false,
                                    TEcoleAPlacer::Adaptateur(), !cache);
    placeur.SelectionnerCache(1, 0);
    const TCardinalDynArray cours(ecole.Generee.Cours.begin(), ecole.Generee.Cours.end());
    benchmark::DoNotOptimize(placeur.ChoisirCours(cours));
    for (auto _ : AState) benchmark::DoNotOptimize(placeur.ChoisirCours(cours));
}
BENCHMARK(BM_ChoisirCours)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline of the cached choice: the smallest of a std::set of (non-urgency, course)
// rebuilt from the same 400 values.
void BM_ChoisirCoursEnsemble(benchmark::State &AState) {
    std::vector<std::pair<int32_t, uint32_t>> valeurs;
    for (uint32_t c = 1; c <= 400; ++c) valeurs.emplace_back(int32_t((c * 7919) % 1000) - 500, c);
    for (auto _ : AState) {
        std::set<std::pair<int32_t, uint32_t>> s(valeurs.begin(), valeurs.end());
        benchmark::DoNotOptimize(s.begin()->second);
    }
}
BENCHMARK(BM_ChoisirCoursEnsemble)->Unit(benchmark::kMicrosecond);

// One placement and its rollback of a course with 0, 1 or 3 placed courses in the way.
struct TEcolePose {
    TEcoleAPlacer Ecole{100};
    uint32_t Cours = 0;
    TypePlacementVuz Placement;

    explicit TEcolePose(int ANombreGenants) {
        Cours = Ecole.Generee.Cours[0];
        Placement.Place = 0;
        Placement.Domaine = Ecole.Annee;
        Placement.Periode = TypeGenrePeriode::SemaineAB;
        const TPtr<ITransactionBase> tr = Ecole.Base->DebuterTransaction(false);
        for (int i = 1; i <= ANombreGenants; ++i) {
            const uint32_t g = Ecole.Generee.Cours[size_t(i)];
            TypeCours r = Ecole.Base->XiCours->GetExistant(g);
            r.Etat = Pose;
            r.Place = 0;
            r.DomaineCours = Ecole.Annee;
            Ecole.Base->XiCours->Modifier(g, r);
            Placement.Genants.append(g);
        }
        tr->Commit();
    }
};

void BM_PoserEtAnnuler(benchmark::State &AState) {
    TEcolePose e(int(AState.range(0)));
    TPlaceurResoluteurCours placeur(*e.Ecole.Base, TypeDateEffet(), e.Ecole.Annee, false,
                                    TEcoleAPlacer::Adaptateur(), false);
    for (auto _ : AState) {
        uint32_t f = 0;
        bool a = false;
        TPtr<ITransactionBase> tr = placeur.Poser(e.Cours, e.Placement, f, a);
        tr->Rollback();
    }
}
BENCHMARK(BM_PoserEtAnnuler)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_EvaluationSeule(benchmark::State &AState) {
    TEcolePose e(0);
    TValeursPlacesAssouplies v(*e.Ecole.Base);
    for (auto _ : AState) {
        TypeEvaluationCours r;
        EvaluerCours(r, *e.Ecole.Base, TypeDateEffet(), e.Cours, meEvaluerCoursSolutionEchec, v,
                     nullptr, nullptr, {}, e.Ecole.Annee, false, cModeAutomatique);
        benchmark::DoNotOptimize(r.NonUrgence);
    }
}
BENCHMARK(BM_EvaluationSeule)->Unit(benchmark::kMicrosecond);

void BM_TransactionSeule(benchmark::State &AState) {
    TEcolePose e(0);
    for (auto _ : AState) e.Ecole.Base->DebuterTransaction(false)->Rollback();
}
BENCHMARK(BM_TransactionSeule)->Unit(benchmark::kMicrosecond);

void BM_LigneSeule(benchmark::State &AState) {
    TEcolePose e(0);
    const TPtr<ITransactionBase> tr = e.Ecole.Base->DebuterTransaction(false);
    uint32_t place = 0;
    for (auto _ : AState) {
        TypeCours r = e.Ecole.Base->XiCours->GetExistant(e.Cours);
        r.Place = (place++) % 10;
        r.Etat = Pose;
        e.Ecole.Base->XiCours->Modifier(e.Cours, r);
    }
    tr->Rollback();
}
BENCHMARK(BM_LigneSeule)->Unit(benchmark::kMicrosecond);

} // namespace
