// The automatic placement driver on the generated school of the query benchmarks
// (BaseGenereeRequetes.h), its courses unplaced, extracted, weekly and of one calendar,
// through the fake course service of the calculation's tests: a whole LancerCalcul on 100,
// 400 and 1,500 courses with options 0 and 8, to set beside BM_ResoudreCoursParPasses of
// BenchResoluteurCours.cpp on the same schools; the choice of the next course among 1,500
// beside a std::set of (non-urgency, course) built for the same choice; and the calculation
// caches' handlers: 10,000 moves and 10,000 label changes of courses with the caches
// listening, beside the same writes with nobody listening.
#include "calc/CoursGeneresAPlacer.h"

#include "calc/FauxServiceViolation.h"
#include "calc/FauxServicesCours.h"
#include "calc/pilotage/LancerCalcul.h"
#include "calc/pilotage/VuzCachesCalcul.h"

#include "school/cours/LibelleCours.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <set>

namespace {

struct TEcoleAPiloter {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesCours> Faux;
    TPtr<TFauxServiceViolation> Violations;
    TBaseGeneree Generee;

    TEcoleAPiloter(int ANombreCours, bool AOuvrir) {
        RemplirCoursGeneresAPlacer(*Base, Generee, ANombreCours, true);
        Faux = TFauxServicesCours::Installer(*Base);
        Violations = TFauxServiceViolation::Installer(*Base);
        if (AOuvrir) OuvrirCalculSurBase(*Base);
    }
};

void BM_LancerCalcul(benchmark::State &AState) {
    const int nombre = int(AState.range(0));
    const auto options = TypeOptionsLancerCalcul(AState.range(1));
    TypeCompteursCalcul compteurs;
    for (auto _ : AState) {
        AState.PauseTiming();
        auto ecole = std::make_unique<TEcoleAPiloter>(nombre, true);
        AState.ResumeTiming();
        LancerCalcul(*ecole->Base, TypeDateEffet(), nullptr, options, {}, &compteurs);
        AState.PauseTiming();
        ecole.reset();
        AState.ResumeTiming();
    }
    const double places = double(std::max<int64_t>(compteurs.CoursPlaces, 1));
    AState.counters["places"] = double(compteurs.CoursPlaces);
    AState.counters["evaluations"] = double(compteurs.Evaluations);
    AState.counters["reevaluations"] = double(compteurs.Reevaluations);
    AState.counters["replacements"] = double(compteurs.ReplacementsComplets);
    AState.counters["passes_optim"] = double(compteurs.PassesOptimisation);
    AState.counters["par_cours_place"] =
        benchmark::Counter(places * double(AState.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LancerCalcul)
    ->Args({100, 0})
    ->Args({100, 8})
    ->Args({400, 0})
    ->Args({400, 8})
    ->Args({1500, 0})
    ->Args({1500, 8})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Random urgencies over the 1,500 courses to place.
struct TChoixEssai {
    TEcoleAPiloter Ecole{1500, true};
    TCalculCours Calcul{*Ecole.Base, TypeDateEffet(), nullptr, 0, {}};
    TChoixEssai() {
        std::mt19937 alea(7);
        for (uint32_t c : Ecole.Generee.Cours)
            Calcul.CarteUrgences.SetValue(c, int32_t(alea() % 200) - 20);
    }
};

void BM_ProchainCoursAPlacer(benchmark::State &AState) {
    TChoixEssai essai;
    for (auto _ : AState) benchmark::DoNotOptimize(essai.Calcul.ProchainCoursAPlacer());
}
BENCHMARK(BM_ProchainCoursAPlacer)->Unit(benchmark::kMicrosecond);

// The same choice as a std::set of (non-urgency, course) over the same filter.
void BM_ProchainCoursStdSet(benchmark::State &AState) {
    TChoixEssai essai;
    TBaseViVur &base = *essai.Ecole.Base;
    for (auto _ : AState) {
        std::set<std::pair<int32_t, uint32_t>> ordre;
        for (uint32_t n : base.XiCours->TousLesNumeros()) {
            const TypeCours *c = base.XiCours->Get(n);
            if (c->StatutCours == EnseignementNormal && c->Parente != CoursFils && c->DansDomaine &&
                c->EstExtrait && c->Etat == APoser)
                ordre.emplace(essai.Calcul.CarteUrgences.GetValue(n), n);
        }
        benchmark::DoNotOptimize(ordre.empty() ? 0u : ordre.begin()->second);
    }
}
BENCHMARK(BM_ProchainCoursStdSet)->Unit(benchmark::kMicrosecond);

// 10,000 writes of placed courses: moves (the place changes) or label changes, with the caches
// listening (range 1) or nobody (range 0).
void BM_EcrituresCours(benchmark::State &AState) {
    const bool ecoute = AState.range(0);
    const bool deplacement = AState.range(1);
    TEcoleAPiloter ecole(1500, ecoute);
    TBaseViVur &base = *ecole.Base;
    const uint32_t ppc = base.ParametresGrille->GetPlacesParCycle();
    for (size_t i = 0; i < ecole.Generee.Cours.size(); ++i) {
        TypeCours r = base.XiCours->GetExistant(ecole.Generee.Cours[i]);
        r.Etat = Pose;
        r.Place = uint32_t(i) % ppc;
        base.XiCours->Modifier(ecole.Generee.Cours[i], r);
    }
    TVuzCachesCalcul *caches = TVuzCachesCalcul::DeBase(base);
    const uint32_t libelle =
        base.XiLibelleCours->Creer(TypeLibelleCours{0, {}, QStringLiteral("Latin")});
    const int64_t avant = caches ? caches->RafraichissementsOccupation() : 0;
    for (auto _ : AState) {
        for (int k = 0; k < 10000; ++k) {
            const uint32_t c = ecole.Generee.Cours[size_t(k) % ecole.Generee.Cours.size()];
            TypeCours r = base.XiCours->GetExistant(c);
            if (deplacement)
                r.Place = (r.Place + 1) % ppc;
            else
                r.NumeroLibelle = r.NumeroLibelle ? 0 : libelle;
            base.XiCours->Modifier(c, r);
        }
    }
    if (caches)
        AState.counters["rafraichissements_occupation"] =
            double(caches->RafraichissementsOccupation() - avant) / double(AState.iterations());
}
BENCHMARK(BM_EcrituresCours)
    ->ArgNames({"ecoute", "deplacement"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
