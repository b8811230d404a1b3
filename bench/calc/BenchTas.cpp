// The keyed heap beside std::priority_queue over the same pairs in the same order (greatest
// key first, equal keys by smaller value): 100,000 insertions then as many extractions.
#include "calc/conteneurs/Tas.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int NombrePaires = 100000;

// The pairs are built once, on the first call, which both benchmarks make before their timed loop,
// so generation is not measured and both get identical input.
const std::vector<std::pair<int32_t, uint32_t>> &Paires() {
    static const std::vector<std::pair<int32_t, uint32_t>> paires = [] {
        std::mt19937 gen(7);
        // Only 2,001 distinct keys for 100,000 pairs, about 50 pairs per key, so the tie-break on
        // the value is exercised constantly.
        std::uniform_int_distribution<int32_t> cles(-1000, 1000);
        std::vector<std::pair<int32_t, uint32_t>> r;
        for (int i = 0; i < NombrePaires; ++i) r.emplace_back(cles(gen), gen());
        return r;
    }();
    return paires;
}

void BM_Tas(benchmark::State &AState) {
    const auto &paires = Paires();
    TTas tas(true);
    for (auto _ : AState) {
        for (const auto &[cle, val] : paires) tas.Inserer(cle, val);
        // 64 bits are needed: 100,000 values below 2^32 can add up to about 4.3e14.
        uint64_t somme = 0;
        while (tas.Encore()) somme += tas.Extraire();
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_Tas)->Unit(benchmark::kMillisecond);

void BM_PriorityQueue(benchmark::State &AState) {
    const auto &paires = Paires();
    // True when A must come out after B: (5, 9) against (5, 2) gives 9 > 2, so (5, 2) leaves
    // first.
    auto ordre = [](const std::pair<int32_t, uint32_t> &A, const std::pair<int32_t, uint32_t> &B) {
        return A.first != B.first ? A.first < B.first : A.second > B.second;
    };
    for (auto _ : AState) {
        // Constructed inside the timed loop, so the growth of its vector is measured on each
        // iteration.
        std::priority_queue<std::pair<int32_t, uint32_t>, std::vector<std::pair<int32_t, uint32_t>>,
                            decltype(ordre)>
            file(ordre);
        for (const auto &p : paires) file.push(p);
        uint64_t somme = 0;
        while (!file.empty()) {
            somme += file.top().second;
            file.pop();
        }
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_PriorityQueue)->Unit(benchmark::kMillisecond);

} // namespace
