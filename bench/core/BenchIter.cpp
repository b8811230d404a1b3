// A lazy filter-and-map over a million numbers against the plain loop doing the same work.
#include "core/conteneurs/Iter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr uint32_t Nombre = 1000000;

void BM_Iter_FiltreEtTransforme(benchmark::State &AEtat) {
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        const TIter<uint64_t> s = TIterUtil::FromRange(0, Nombre - 1)
                                      .Filter([](const uint32_t &A) { return A % 3 != 0; })
                                      .Map([](const uint32_t &A) { return uint64_t(A) * A; });
        for (const uint64_t v : s) somme += v;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}
BENCHMARK(BM_Iter_FiltreEtTransforme);

void BM_Boucle_FiltreEtTransforme(benchmark::State &AEtat) {
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        for (uint32_t a = 0; a < Nombre; ++a) {
            benchmark::DoNotOptimize(a);
            if (a % 3 != 0) somme += uint64_t(a) * a;
        }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}
BENCHMARK(BM_Boucle_FiltreEtTransforme);

} // namespace
