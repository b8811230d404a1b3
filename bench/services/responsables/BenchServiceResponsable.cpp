// Guardians created with their default credentials into a base already holding as many, the
// main login of each made unique among the others: families of eight namesakes (at eight
// addresses), so that a login's numbered search stays short and each try is one lookup in
// the credential table's login index. Beside it, the plainest code doing the same numbered
// search: a std::unordered_set of the logins taken.
#include "services/responsables/ServiceAuthentifiant.h"
#include "services/responsables/ServiceCoordonnees.h"
#include "services/responsables/ServiceResponsable.h"

#include "school/BaseEcoleEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>

namespace {

constexpr int64_t KFamille = 8;

struct TBaseResponsables {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceResponsable> Service;

    TBaseResponsables() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceResponsable>(&Liste, Base.get());
        ::Creer<TServiceAuthentifiant>(&Liste, Base.get());
        ::Creer<TServiceCoordonnees>(&Liste, Base.get());
        Service = Liste.GetService<IServiceResponsable>();
    }
    ~TBaseResponsables() {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    void Creer(int64_t ADebut, int64_t ANombre) {
        for (int64_t i = ADebut; i < ADebut + ANombre; ++i) {
            TypeCoordonnees c = Base->XiCoordonnees->Defaut();
            c.Adresse1 = QStringLiteral("%1 rue Haute").arg(i % KFamille);
            uint32_t n = 0;
            Service->CreerAvecInfosCompletAuthDefaut(
                QStringLiteral("Famille%1").arg(i / KFamille), QStringLiteral("Paul"), 0, QString(),
                0, 0, 0, TXiResponsable::IdPrvAucun, true, 0, 0, 0, 0, QString(), c, false, n);
        }
    }
};

void BM_CreerAvecInfosCompletAuthDefaut(benchmark::State &AEtat) {
    const int64_t n = AEtat.range(0);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<TBaseResponsables>();
        base->Creer(0, n);
        AEtat.ResumeTiming();
        base->Creer(n, n);
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetComplexityN(n);
}
BENCHMARK(BM_CreerAvecInfosCompletAuthDefaut)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// The same numbered search over a set of plain strings.
void BM_RechercheNumeroteeEnsemble(benchmark::State &AEtat) {
    const int64_t n = AEtat.range(0);
    const auto unique = [](std::unordered_set<std::string> &AEnsemble, const std::string &ABase) {
        for (int i = 0; i < 1000; ++i) {
            std::string candidat = i == 0 ? ABase : ABase + std::to_string(i);
            if (AEnsemble.insert(std::move(candidat)).second) return;
        }
    };
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::unordered_set<std::string> logins;
        for (int64_t i = 0; i < n; ++i) unique(logins, "Famille" + std::to_string(i / KFamille));
        AEtat.ResumeTiming();
        for (int64_t i = n; i < 2 * n; ++i)
            unique(logins, "Famille" + std::to_string(i / KFamille));
        benchmark::DoNotOptimize(logins.size());
    }
    AEtat.SetComplexityN(n);
}
BENCHMARK(BM_RechercheNumeroteeEnsemble)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
