// The per-cycle vector against a plain std::array<uint32_t, 62> doing the same work: a
// domain-restricted addition of one vector into each of 100,000 vectors, then the
// homogeneity test of each over a domain. The vector's operations are inline; each pair
// should run at about the same speed.
#include "school/types/VecteurCycleCardinal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr size_t NombreVecteurs = 100000;
using TBrut = std::array<uint32_t, 62>;

// Domains of about half the cycles; a quarter of them hold a single value in every cycle,
// so that the homogeneity test walks them to the end.
std::vector<TypeDomaine> Domaines() {
    std::mt19937_64 alea(7);
    std::vector<TypeDomaine> d(NombreVecteurs);
    // The mask keeps only the bits that stand for cycles. Each remaining bit is set one time in
    // two, about 31 cycles out of 62.
    for (auto &x : d) x = TypeDomaine(alea() & TypeDomaine::MasqueCycles);
    return d;
}

// Vectors 0, 4, 8 and so on hold 3 everywhere; the others draw values from 0 to 3, so their
// homogeneity test usually stops after a few cycles.
std::vector<TBrut> Bruts() {
    std::mt19937 alea(11);
    std::vector<TBrut> v(NombreVecteurs);
    for (size_t i = 0; i < v.size(); ++i)
        for (auto &x : v[i]) x = i % 4 == 0 ? 3u : alea() % 4;
    return v;
}

// Copies the arrays of Bruts, whose seed is fixed, so both sides of each comparison work on equal
// values. Cycles count from 1 and array cells from 0, hence c - 1.
std::vector<TVecteurCycleCardinal> Vecteurs() {
    const std::vector<TBrut> bruts = Bruts();
    std::vector<TVecteurCycleCardinal> v(NombreVecteurs);
    for (size_t i = 0; i < v.size(); ++i)
        for (uint8_t c = 1; c <= 62; ++c) v[i].SetValeur(c, bruts[i][c - 1]);
    return v;
}

// The vectors are not reset between iterations, so their values keep growing; the work of an
// addition does not depend on them.
void BM_VecteurCycleCardinal_AjouterDomaine(benchmark::State &AEtat) {
    const std::vector<TypeDomaine> domaines = Domaines();
    std::vector<TVecteurCycleCardinal> v = Vecteurs();
    TVecteurCycleCardinal un;
    un.SetValeurs(DomainePlein, 1);
    for (auto _ : AEtat) {
        for (size_t i = 0; i < NombreVecteurs; ++i) v[i].Ajouter(un, domaines[i]);
        benchmark::DoNotOptimize(v.data());
        // With the pointer given to DoNotOptimize, this makes the compiler treat the vectors as
        // read from outside, so the additions must really be written to memory.
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(NombreVecteurs));
}
BENCHMARK(BM_VecteurCycleCardinal_AjouterDomaine);

void BM_TableauBrut_AjouterDomaine(benchmark::State &AEtat) {
    const std::vector<TypeDomaine> domaines = Domaines();
    std::vector<TBrut> v = Bruts();
    TBrut un;
    un.fill(1);
    for (auto _ : AEtat) {
        for (size_t i = 0; i < NombreVecteurs; ++i) {
            const uint64_t d = domaines[i].Valeur;
            // Bit c stands for cycle c and bit 0 is not used: a value of binary 1010 selects
            // cycles 1 and 3, that is cells 0 and 2.
            for (size_t c = 1; c <= 62; ++c)
                if ((d >> c) & 1) v[i][c - 1] += un[c - 1];
        }
        benchmark::DoNotOptimize(v.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(NombreVecteurs));
}
BENCHMARK(BM_TableauBrut_AjouterDomaine);

void BM_VecteurCycleCardinal_ValeurHomogene(benchmark::State &AEtat) {
    const std::vector<TypeDomaine> domaines = Domaines();
    const std::vector<TVecteurCycleCardinal> v = Vecteurs();
    for (auto _ : AEtat) {
        uint32_t homogenes = 0;
        for (size_t i = 0; i < NombreVecteurs; ++i) {
            uint32_t valeur;
            // valeur is left uninitialised and is read only when the call returns true. Summing
            // the values uses both results of the call.
            homogenes += v[i].ValeurHomogene(domaines[i], valeur) ? valeur : 0;
        }
        benchmark::DoNotOptimize(homogenes);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(NombreVecteurs));
}
BENCHMARK(BM_VecteurCycleCardinal_ValeurHomogene);

void BM_TableauBrut_ValeurHomogene(benchmark::State &AEtat) {
    const std::vector<TypeDomaine> domaines = Domaines();
    const std::vector<TBrut> v = Bruts();
    for (auto _ : AEtat) {
        uint32_t homogenes = 0;
        for (size_t i = 0; i < NombreVecteurs; ++i) {
            const uint64_t d = domaines[i].Valeur;
            // An empty domain has no value to share, so it adds nothing to the sum.
            if (d == 0) continue;
            bool trouve = false, homogene = true;
            uint32_t valeur = 0;
            // The first selected cycle sets the reference and the first different one ends the
            // loop: 3, 3, 2 stops at the third selected cycle, while 3 everywhere goes through to
            // cycle 62.
            for (size_t c = 1; c <= 62 && homogene; ++c) {
                if (!((d >> c) & 1)) continue;
                if (!trouve) {
                    valeur = v[i][c - 1];
                    trouve = true;
                } else if (v[i][c - 1] != valeur) {
                    homogene = false;
                }
            }
            homogenes += trouve && homogene ? valeur : 0;
        }
        benchmark::DoNotOptimize(homogenes);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(NombreVecteurs));
}
BENCHMARK(BM_TableauBrut_ValeurHomogene);

} // namespace
