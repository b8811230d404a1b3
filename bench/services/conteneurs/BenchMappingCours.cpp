// The course engine's mapping, course number to weeks, beside the standard ordered map: 10,000
// insertions in scattered order, as many look-ups, one walk in key order; and the walk in
// value order of a mapping that keeps it, beside sorting a copy of the pairs by value.
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/Mapping.h"
#include "core/conteneurs/Ordres.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t Nombre = 10000;

// A scattered permutation of 0..Nombre-1 (Nombre is not a multiple of 7919).
uint32_t Cle(uint32_t I) { return (I * 7919u) % Nombre; }
uint64_t Semaines(uint32_t I) {
    return (uint64_t(I) * 0x9E3779B97F4A7C15ull) & 0x7FFFFFFFFFFFFFFEull;
}

void BM_MappingCours(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        auto m = TMapping<uint32_t, TypeDomaine>::CreateSimple();
        for (uint32_t i = 0; i < Nombre; ++i) m.SetValue(Cle(i), TypeDomaine(Semaines(i)));
        uint64_t somme = 0;
        TypeDomaine d;
        for (uint32_t i = 0; i < Nombre; ++i)
            if (m.TryGetValue(Cle(i), d)) somme += d.Valeur;
        for (const auto &p : m) somme += p.Cle;
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_MappingCours);

void BM_StdMap(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::map<uint32_t, uint64_t> m;
        for (uint32_t i = 0; i < Nombre; ++i) m[Cle(i)] = Semaines(i);
        uint64_t somme = 0;
        for (uint32_t i = 0; i < Nombre; ++i) {
            const auto it = m.find(Cle(i));
            if (it != m.end()) somme += it->second;
        }
        for (const auto &p : m) somme += p.first;
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_StdMap);

void BM_MappingParcoursParValeur(benchmark::State &AEtat) {
    using M = TMapping<uint32_t, TypeDomaine, TOrdreParDefaut<uint32_t>, TOrdreDomaineSemaines>;
    M m = M::CreateDouble();
    for (uint32_t i = 0; i < Nombre; ++i) m.SetValue(Cle(i), TypeDomaine(Semaines(i)));
    for (auto _ : AEtat) {
        uint64_t somme = 0;
        for (const auto &p : m.GetEnumerator(true)) somme += p.Cle;
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_MappingParcoursParValeur);

void BM_TriCopieParValeur(benchmark::State &AEtat) {
    std::map<uint32_t, uint64_t> m;
    for (uint32_t i = 0; i < Nombre; ++i) m[Cle(i)] = Semaines(i);
    for (auto _ : AEtat) {
        std::vector<std::pair<uint32_t, uint64_t>> copie(m.begin(), m.end());
        std::sort(copie.begin(), copie.end(), [](const auto &A, const auto &B) {
            const int32_t c =
                TOrdreDomaineSemaines::Comparer(TypeDomaine(A.second), TypeDomaine(B.second));
            return c != 0 ? c < 0 : A.first < B.first;
        });
        uint64_t somme = 0;
        for (const auto &p : copie) somme += p.first;
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_TriCopieParValeur);

} // namespace
