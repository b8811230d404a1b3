// The maximal-clique enumeration on random graphs of density 0.5, against the same pivot
// enumeration (inclusion first, then exclusion, the same maximality test) over 64-bit
// adjacency masks.

#include "calc/grille/Graphe.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The seed is fixed, so a given size yields the same graph in both benchmarks. Each edge sets a
// bit in both rows, and one 64-bit word per row limits ANombre to 64.
std::vector<uint64_t> Masques(int32_t ANombre) {
    std::mt19937 aleatoire(7);
    std::bernoulli_distribution arete(0.5);
    std::vector<uint64_t> m(size_t(ANombre), 0);
    for (int32_t i = 0; i < ANombre; ++i)
        for (int32_t j = 0; j < i; ++j)
            if (arete(aleatoire)) {
                m[size_t(i)] |= uint64_t(1) << j;
                m[size_t(j)] |= uint64_t(1) << i;
            }
    return m;
}

void Cliques(benchmark::State &AEtat) {
    const int32_t n = int32_t(AEtat.range(0));
    const std::vector<uint64_t> m = Masques(n);
    TGrapheNonOriente g;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < i; ++j)
            if ((m[size_t(i)] >> j) & 1) g.SetRelation(i, j, true);
    for (auto _ : AEtat) {
        int64_t nombre = 0;
        EnumererCliquesMaximales(g, [&](const QList<int32_t> &) {
            ++nombre;
            return false;
        });
        benchmark::DoNotOptimize(nombre);
    }
}
BENCHMARK(Cliques)->Arg(24)->Arg(32);

// The same steps, recursive, over masks and a vector.
struct TContexteMasques {
    const std::vector<uint64_t> &Adjacence;
    // A permutation of the nodes: the clique being built in [0, Debut), the candidates linked to
    // all of it in [Debut, Fin), the rejected nodes from Fin on.
    std::vector<int32_t> Noeuds;
    int32_t Debut = 0;
    int32_t Fin = 0;
    int64_t Nombre = 0;

    bool Lies(int32_t A, int32_t B) const { return (Adjacence[size_t(A)] >> B) & 1; }

    void Conclure() {
        uint64_t clique = 0;
        for (int32_t k = 0; k < Fin; ++k) clique |= uint64_t(1) << Noeuds[size_t(k)];
        // A rejected node linked to every member would extend the clique, which is then not
        // maximal and not counted.
        for (size_t j = size_t(Fin); j < Noeuds.size(); ++j)
            if ((Adjacence[size_t(Noeuds[j])] & clique) == clique) return;
        std::vector<int32_t> copie(Noeuds.begin(), Noeuds.begin() + Fin);
        benchmark::DoNotOptimize(copie);
        ++Nombre;
    }

    void Etape() {
        if (Fin == Debut + 1) return Conclure();
        const int32_t debut = Debut;
        const int32_t fin = Fin;
        const int32_t pivot = Noeuds[size_t(Debut)];
        int32_t k = Debut + 1;
        // Non-neighbours of the pivot go behind Fin; k stays put because the node swapped in is
        // still untested. With {0, 1, 2, 3} and 0 linked only to 2, the order becomes {0, 2, 3, 1}
        // and Fin 2.
        while (k < Fin) {
            if (Lies(Noeuds[size_t(k)], pivot)) {
                ++k;
            } else {
                --Fin;
                std::swap(Noeuds[size_t(k)], Noeuds[size_t(Fin)]);
            }
        }
        ++Debut;
        if (Fin > Debut)
            Etape();
        else
            Conclure();
        // The inner call changes Debut and Fin but permutes only slots after the pivot, so the
        // saved bounds recover the same candidates. The pivot then moves behind Fin, to enumerate
        // the cliques without it.
        Debut = debut;
        Fin = fin - 1;
        std::swap(Noeuds[size_t(Debut)], Noeuds[size_t(Fin)]);
        if (Fin > Debut)
            Etape();
        else
            Conclure();
    }
};

void CliquesMasques(benchmark::State &AEtat) {
    const int32_t n = int32_t(AEtat.range(0));
    const std::vector<uint64_t> m = Masques(n);
    for (auto _ : AEtat) {
        // Etape reorders Noeuds and moves Fin, so each pass needs a new context.
        TContexteMasques c{m, std::vector<int32_t>(size_t(n)), 0, n, 0};
        std::iota(c.Noeuds.begin(), c.Noeuds.end(), 0);
        c.Etape();
        benchmark::DoNotOptimize(c.Nombre);
    }
}
BENCHMARK(CliquesMasques)->Arg(24)->Arg(32);

} // namespace
