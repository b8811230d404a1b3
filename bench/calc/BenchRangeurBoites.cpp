// The box-into-lanes arranger against the plainest interval colouring: boxes sorted by
// start, each in the first lane whose last end is at most its start.

#include "calc/grille/RangeurBoites.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The seed is fixed, so the three benchmarks get identical boxes for the same count.
std::vector<TypeBoite> Boites(int32_t ANombre) {
    std::mt19937 aleatoire(42);
    std::uniform_int_distribution<int32_t> place(0, 39);
    std::uniform_int_distribution<int32_t> duree(1, 4);
    // The draw starts at 1, so no box has an empty domain; the shift by one below then puts the 36
    // bits at positions 1 to 36 and leaves bit 0 clear.
    std::uniform_int_distribution<uint64_t> domaine(1, (uint64_t(1) << 36) - 1);
    std::uniform_int_distribution<int32_t> tag(0, 6);
    std::vector<TypeBoite> r;
    for (int32_t i = 0; i < ANombre; ++i) {
        TypeBoite b = TypeBoite::Create(place(aleatoire), duree(aleatoire),
                                        TypeDomaine(domaine(aleatoire) << 1), i);
        // Draws 4, 5 and 6 become imposed tags 1, 2 and 3, while 0 to 3 mean no imposed tag, so
        // about four boxes in seven are free of one.
        const int32_t t = tag(aleatoire);
        b.TagImpose = t > 3 ? t - 3 : 0;
        r.push_back(b);
    }
    return r;
}

void Ranger(benchmark::State &AEtat) {
    const std::vector<TypeBoite> boites = Boites(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        QList<TypeEnsembleInteger> couloirs;
        RangerBoites(couloirs, int32_t(boites.size()), [&](int32_t I) {
            TypeBoite b = boites[size_t(I)];
            // The tag is cleared on a copy, leaving the shared input unchanged for the next
            // iteration.
            b.TagImpose = 0;
            return b;
        });
        benchmark::DoNotOptimize(couloirs);
    }
}
BENCHMARK(Ranger)->Arg(200)->Arg(2000);

void RangerAvecLimiteEtCapacites(benchmark::State &AEtat) {
    const std::vector<TypeBoite> boites = Boites(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        QList<TypeEnsembleInteger> couloirs;
        // Here the boxes keep their tags, and the capacity function answers 1000 whatever the tag.
        RangerBoites(
            couloirs, int32_t(boites.size()), [&](int32_t I) { return boites[size_t(I)]; },
            [](TypeTag) { return 1000; }, 100000, nullptr, nullptr, {});
        benchmark::DoNotOptimize(couloirs);
    }
}
BENCHMARK(RangerAvecLimiteEtCapacites)->Arg(200)->Arg(2000);

void ColorationGloutonne(benchmark::State &AEtat) {
    const std::vector<TypeBoite> boites = Boites(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        std::vector<int32_t> ordre(boites.size());
        for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = int32_t(i);
        // Boxes with equal starts may come out in any order; this can change who shares a lane but
        // not the number of lanes.
        std::sort(ordre.begin(), ordre.end(), [&](int32_t A, int32_t B) {
            return boites[size_t(A)].Place < boites[size_t(B)].Place;
        });
        // Ends are exclusive: a box at place 3 lasting 2 stores 5, and a box starting at 5 can
        // reuse its lane. Week domains are ignored, so boxes of disjoint weeks still exclude each
        // other.
        std::vector<int64_t> fins;
        std::vector<std::vector<int32_t>> couloirs;
        for (const int32_t b : ordre) {
            const TypeBoite &boite = boites[size_t(b)];
            size_t c = 0;
            while (c < fins.size() && fins[c] > boite.Place) ++c;
            // fins and couloirs grow together, so one index serves both; the 0 is overwritten at
            // once.
            if (c == fins.size()) {
                fins.push_back(0);
                couloirs.emplace_back();
            }
            fins[c] = int64_t(boite.Place) + boite.Duree;
            couloirs[c].push_back(b);
        }
        benchmark::DoNotOptimize(couloirs);
    }
}
BENCHMARK(ColorationGloutonne)->Arg(200)->Arg(2000);

} // namespace
