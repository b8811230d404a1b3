// The cycle domain against a raw 64-bit integer doing the same work: unions and
// intersections over an array of domains, and walks over the cycles of each domain.
// Each pair should run at the same speed: the domain is one word with inline operations.
#include "core/conteneurs/Domaine.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <random>
#include <vector>

namespace {
constexpr int NombreDomaines = 4096;

std::vector<uint64_t> Valeurs(uint32_t AGraine) {
    std::mt19937_64 alea(AGraine);
    std::vector<uint64_t> v(NombreDomaines);
    for (auto &x : v) x = alea() & TypeDomaine::MasqueCycles;
    return v;
}

std::vector<TypeDomaine> Domaines(uint32_t AGraine) {
    std::vector<TypeDomaine> d;
    for (uint64_t v : Valeurs(AGraine)) d.emplace_back(v);
    return d;
}

void BM_Domaine_Union(benchmark::State &AEtat) {
    const auto a = Domaines(1), b = Domaines(2);
    std::vector<TypeDomaine> r(NombreDomaines);
    for (auto _ : AEtat) {
        for (int i = 0; i < NombreDomaines; ++i) r[size_t(i)] = a[size_t(i)] + b[size_t(i)];
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Domaine_Union);

void BM_Uint64_Union(benchmark::State &AEtat) {
    const auto a = Valeurs(1), b = Valeurs(2);
    std::vector<uint64_t> r(NombreDomaines);
    for (auto _ : AEtat) {
        for (int i = 0; i < NombreDomaines; ++i) r[size_t(i)] = a[size_t(i)] | b[size_t(i)];
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Uint64_Union);

// Intersection folded over the array, with the disjointness test the callers make.
void BM_Domaine_Intersection(benchmark::State &AEtat) {
    const auto a = Domaines(1), b = Domaines(2);
    for (auto _ : AEtat) {
        int disjoints = 0;
        TypeDomaine cumul(TypeDomaine::MasqueCycles);
        for (int i = 0; i < NombreDomaines; ++i) {
            const TypeDomaine x = a[size_t(i)] * b[size_t(i)];
            disjoints += x.EstVide();
            cumul.Intersecter(x + a[size_t(i)]);
        }
        benchmark::DoNotOptimize(disjoints);
        benchmark::DoNotOptimize(cumul);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Domaine_Intersection);

void BM_Uint64_Intersection(benchmark::State &AEtat) {
    const auto a = Valeurs(1), b = Valeurs(2);
    for (auto _ : AEtat) {
        int disjoints = 0;
        uint64_t cumul = TypeDomaine::MasqueCycles;
        for (int i = 0; i < NombreDomaines; ++i) {
            const uint64_t x = a[size_t(i)] & b[size_t(i)];
            disjoints += x == 0;
            cumul &= x | a[size_t(i)];
        }
        benchmark::DoNotOptimize(disjoints);
        benchmark::DoNotOptimize(cumul);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Uint64_Intersection);

// The usual walk: every cycle of the year, tested one by one.
void BM_Domaine_CyclesParContient(benchmark::State &AEtat) {
    const auto a = Domaines(3);
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (const TypeDomaine &d : a)
            for (uint32_t c = 1; c <= 62; ++c)
                if (d.Contient(c)) somme += c;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Domaine_CyclesParContient);

void BM_Uint64_CyclesParBit(benchmark::State &AEtat) {
    const auto a = Valeurs(3);
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (uint64_t v : a)
            for (uint32_t c = 1; c <= 62; ++c)
                if ((v >> c) & 1) somme += c;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Uint64_CyclesParBit);

// The set cycles only: the domain's array of cycles against a scan of the set bits.
void BM_Domaine_CyclesParTableau(benchmark::State &AEtat) {
    const auto a = Domaines(3);
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (const TypeDomaine &d : a)
            for (int32_t c : d.ToDynArray()) somme += c;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Domaine_CyclesParTableau);

void BM_Uint64_CyclesParBalayage(benchmark::State &AEtat) {
    const auto a = Valeurs(3);
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (uint64_t v : a)
            for (uint64_t r = v; r; r &= r - 1) somme += std::countr_zero(r);
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreDomaines);
}
BENCHMARK(BM_Uint64_CyclesParBalayage);

} // namespace
