// The domain map over article numbers against a std::unordered_map of the raw 64-bit
// values doing the same work: unions into 10,000 keys, then a lookup of each key.
#include "school/cours/DomainePar.h"

#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {
constexpr int NombreCles = 10000;
// Four additions per key on average over 10,000 keys, so most additions meet a key already in the
// map and time the union more than the insertion.
constexpr int NombreAjouts = 4 * NombreCles;

struct TAjout {
    uint32_t Cle;
    uint64_t Domaine;
};

std::vector<TAjout> Ajouts() {
    std::mt19937 alea(7);
    std::vector<TAjout> v(NombreAjouts);
    // The braces evaluate left to right, so the key is drawn before the cycle. Keys run from 1 to
    // 10,000 and bits from 1 to 62, bit 0 staying clear: a draw of 61 gives 61 % 62 + 1 = 62.
    for (TAjout &a : v) a = {alea() % NombreCles + 1, (uint64_t(1) << (alea() % 62 + 1))};
    return v;
}

void BM_DomainePar_AddDomaine(benchmark::State &AEtat) {
    const auto ajouts = Ajouts();
    for (auto _ : AEtat) {
        // Built inside the loop so that each iteration starts empty and pays for growth; a map
        // kept between iterations would only repeat unions that change nothing.
        TDomaineParCardinal m(300);
        for (const TAjout &a : ajouts) m.AddDomaine(a.Cle, TypeDomaine(a.Domaine));
        benchmark::DoNotOptimize(m.Count());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreAjouts);
}
BENCHMARK(BM_DomainePar_AddDomaine);

void BM_UnorderedMap_AddDomaine(benchmark::State &AEtat) {
    const auto ajouts = Ajouts();
    for (auto _ : AEtat) {
        std::unordered_map<uint32_t, uint64_t> m(300);
        // A new key starts at 0, so the first union stores the bit itself.
        for (const TAjout &a : ajouts) m[a.Cle] |= a.Domaine;
        benchmark::DoNotOptimize(m.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreAjouts);
}
BENCHMARK(BM_UnorderedMap_AddDomaine);

void BM_DomainePar_GetDomaine(benchmark::State &AEtat) {
    // Filled before the loop, so that only the look-ups are timed.
    TDomaineParCardinal m(300);
    for (const TAjout &a : Ajouts()) m.AddDomaine(a.Cle, TypeDomaine(a.Domaine));
    for (auto _ : AEtat) {
        uint64_t somme = 0;
        for (uint32_t k = 1; k <= NombreCles; ++k) somme += m.GetDomaine(k).Valeur;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCles);
}
BENCHMARK(BM_DomainePar_GetDomaine);

void BM_UnorderedMap_GetDomaine(benchmark::State &AEtat) {
    std::unordered_map<uint32_t, uint64_t> m(300);
    for (const TAjout &a : Ajouts()) m[a.Cle] |= a.Domaine;
    for (auto _ : AEtat) {
        uint64_t somme = 0;
        for (uint32_t k = 1; k <= NombreCles; ++k) {
            const auto it = m.find(k);
            // find leaves the map as it is, where operator[] would insert the keys that the random
            // additions happened to miss.
            somme += it == m.end() ? 0 : it->second;
        }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCles);
}
BENCHMARK(BM_UnorderedMap_GetDomaine);
} // namespace
