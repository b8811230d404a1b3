// Looking up 10,000 integer keys in a MappingIntegerInteger beside std::lower_bound on a
// sorted std::vector of pairs.
#include "core/conteneurs/MappingInteger.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int32_t NombreCles = 10000;

// The keys, spread and shuffled, and the order in which they are looked up.
struct TCles {
    std::vector<int32_t> Cles, Ordre;
    TCles() {
        std::mt19937 g(42);
        for (int32_t i = 0; i < NombreCles; ++i) Cles.push_back(i * 7 - 30000);
        Ordre = Cles;
        std::shuffle(Cles.begin(), Cles.end(), g);
        std::shuffle(Ordre.begin(), Ordre.end(), g);
    }
};
const TCles &Cles() {
    static const TCles c;
    return c;
}

void BM_MappingIntegerInteger_GetValue(benchmark::State &AEtat) {
    MappingIntegerInteger m = MappingIntegerInteger::Create(false);
    for (const int32_t k : Cles().Cles) m.SetValue(k, k ^ 5);
    for (auto _ : AEtat) {
        int64_t s = 0;
        for (const int32_t k : Cles().Ordre) s += m.GetValue(k);
        benchmark::DoNotOptimize(s);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCles);
}

void BM_StdLowerBound(benchmark::State &AEtat) {
    std::vector<std::pair<int32_t, int32_t>> v;
    for (const int32_t k : Cles().Cles) v.emplace_back(k, k ^ 5);
    std::sort(v.begin(), v.end());
    for (auto _ : AEtat) {
        int64_t s = 0;
        for (const int32_t k : Cles().Ordre) {
            const auto it = std::lower_bound(v.begin(), v.end(), k,
                                             [](const auto &A, int32_t B) { return A.first < B; });
            s += (it != v.end() && it->first == k) ? it->second : 0;
        }
        benchmark::DoNotOptimize(s);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCles);
}

} // namespace

BENCHMARK(BM_MappingIntegerInteger_GetValue);
BENCHMARK(BM_StdLowerBound);
