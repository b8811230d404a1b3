// Making and freeing an empty school base (its blocks, its tables, query and display-query
// objects real or stand-in, the genre association, the services), against making and freeing
// as many empty vectors of a small record: what a test pays for a base of its own.
#include "school/ServicesBaseEssai.h"
#include "school/base/EntreesBase.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
struct TypePetitEnregistrement {
    uint32_t Ident;
    uint32_t Numero;
    double Valeur;
};

void BaseViVurVide(benchmark::State &AEtat) {
    TServicesBaseEssai services;
    for (auto _ : AEtat) {
        TPtr<TBaseViVur> base = services.CreerBase();
        benchmark::DoNotOptimize(base.get());
        base = nullptr;
    }
    const auto reelles = [](std::span<const TEntreeBase> AEntrees) {
        int r = 0;
        for (const TEntreeBase &e : AEntrees) r += e.Reel;
        return r;
    };
    AEtat.counters["tables_reelles"] = reelles(EntreesTables());
    AEtat.counters["requetes_reelles"] = reelles(EntreesRequetes()) + reelles(EntreesRequetesVisu());
}
BENCHMARK(BaseViVurVide)->Unit(benchmark::kMicrosecond);

// The same base without its query and display-query objects: what the two lists add.
class TBaseViVurSansRequetes : public TBaseViVur {
public:
    using TBaseViVur::TBaseViVur;
    void CreerRequetes() override {}
    void CreerRequetesVisu() override {}
};

void BaseViVurVideSansRequetes(benchmark::State &AEtat) {
    TServicesBaseEssai services;
    for (auto _ : AEtat) {
        TPtr<TBaseViVurSansRequetes> base = Creer<TBaseViVurSansRequetes>(
            0u, TPtr<IInformationApplication>(services.Information.get()),
            TPtr<IGestionBaseUtilisateurs>(services.GestionBaseUtilisateurs.get()),
            services.OutilDuree, TPtr<INotificationChgtTav>(), services.FichierVacances);
        benchmark::DoNotOptimize(base.get());
        base = nullptr;
    }
}
BENCHMARK(BaseViVurVideSansRequetes)->Unit(benchmark::kMicrosecond);

void VecteursVides(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::vector<std::vector<TypePetitEnregistrement>> tables(475);
        for (auto &t : tables) t.reserve(1);
        benchmark::DoNotOptimize(tables.data());
    }
}
BENCHMARK(VecteursVides)->Unit(benchmark::kMicrosecond);
} // namespace
