// Making and freeing an empty school base (its blocks, its tables real or stand-in, the
// genre association, the services), against making and freeing as many empty vectors of a
// small record: what a test pays for a base of its own.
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
    int reelles = 0;
    for (const TEntreeBase &e : EntreesTables()) reelles += e.Reel;
    AEtat.counters["tables_reelles"] = reelles;
}
BENCHMARK(BaseViVurVide)->Unit(benchmark::kMicrosecond);

void VecteursVides(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::vector<std::vector<TypePetitEnregistrement>> tables(475);
        for (auto &t : tables) t.reserve(1);
        benchmark::DoNotOptimize(tables.data());
    }
}
BENCHMARK(VecteursVides)->Unit(benchmark::kMicrosecond);
} // namespace
