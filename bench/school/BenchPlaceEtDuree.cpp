// Intersection and overlap of place-and-duration values over 100,000 pairs, against the same
// arithmetic written out on two plain structs. Each pair should run at the same speed: the
// value is plain, inline and allocates nothing.
#include "school/cours/PlaceEtDuree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
constexpr int NombrePaires = 100000;
constexpr uint32_t PlacesParJour = 10;

// A start place, a length in places, a period code and a bit mask of cycles. The places covered
// are half-open: place 12 with length 3 covers 12, 13 and 14.
struct TPlaceBrute {
    uint32_t place, duree;
    uint8_t periode; // 0 A, 1 B, 2 AB, 3 fortnight
    uint64_t domaine;
};

// The same seed gives the same records. Places run from 0 to 49 and lengths from 0 to 3, so empty
// values occur among the pairs and both sides have to handle them.
std::vector<TPlaceBrute> Brutes(uint32_t AGraine) {
    std::mt19937_64 alea(AGraine);
    std::vector<TPlaceBrute> v(NombrePaires);
    for (auto &p : v)
        p = {uint32_t(alea() % 50), uint32_t(alea() % 4), uint8_t(alea() % 4),
             alea() & TypeDomaine::MasqueCycles};
    return v;
}

// Converts the records of Brutes for the same seed, so index i holds the same pair in both
// versions. The cast of the period relies on the enum using the same codes as TPlaceBrute.
std::vector<TypePlaceEtDuree> Valeurs(uint32_t AGraine) {
    std::vector<TypePlaceEtDuree> v;
    v.reserve(NombrePaires);
    for (const TPlaceBrute &p : Brutes(AGraine))
        v.push_back(TypePlaceEtDuree::Create(p.place, p.duree, TypeGenrePeriode(p.periode),
                                             TypeDomaine(p.domaine)));
    return v;
}

// Code 2 goes with any period and other codes only with themselves: 0 and 1 are incompatible, 0
// and 2 are compatible.
bool PeriodesCompatibles(uint8_t A, uint8_t B) { return A == B || A == 2 || B == 2; }

void BM_PlaceEtDuree_Intersection(benchmark::State &AEtat) {
    const auto a = Valeurs(1), b = Valeurs(2);
    std::vector<TypePlaceEtDuree> r(NombrePaires);
    for (auto _ : AEtat) {
        for (size_t i = 0; i < NombrePaires; ++i) r[i] = a[i] * b[i];
        // Exposing the buffer and then clobbering memory forces the results to be written in each
        // round; otherwise the loop could be removed.
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePaires);
}
BENCHMARK(BM_PlaceEtDuree_Intersection);

void BM_Brute_Intersection(benchmark::State &AEtat) {
    const auto a = Brutes(1), b = Brutes(2);
    std::vector<TPlaceBrute> r(NombrePaires);
    for (auto _ : AEtat) {
        for (size_t i = 0; i < NombrePaires; ++i) {
            const TPlaceBrute &x = a[i], &y = b[i];
            TPlaceBrute &z = r[i];
            z.place = std::max(x.place, y.place);
            // The ends are added in 64 bits so that they cannot wrap. Place 12 length 3 with place
            // 14 length 2 starts at 14 and ends at min(15, 16) = 15, so the length is 1. When the
            // end does not pass the start, the length is 0.
            const uint64_t fin = std::min(uint64_t(x.place) + x.duree, uint64_t(y.place) + y.duree);
            z.duree = fin > z.place ? uint32_t(fin - z.place) : 0;
            // Code 2 yields to the other period: 0 with 2 gives 0, and 2 with 1 gives 1. Two
            // different codes without a 2, such as 0 and 1, give 3 and an empty length.
            if (x.periode == y.periode || y.periode == 2)
                z.periode = x.periode;
            else if (x.periode == 2)
                z.periode = y.periode;
            else {
                z.periode = 3;
                z.duree = 0;
            }
            z.domaine = x.domaine & y.domaine;
        }
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePaires);
}
BENCHMARK(BM_Brute_Intersection);

void BM_PlaceEtDuree_Superposition(benchmark::State &AEtat) {
    const auto a = Valeurs(1), b = Valeurs(2);
    for (auto _ : AEtat) {
        int superposees = 0;
        for (size_t i = 0; i < NombrePaires; ++i)
            superposees += TypePlaceEtDuree::SontSuperposees(a[i], b[i], PlacesParJour);
        benchmark::DoNotOptimize(superposees);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePaires);
}
BENCHMARK(BM_PlaceEtDuree_Superposition);

void BM_Brute_Superposition(benchmark::State &AEtat) {
    const auto a = Brutes(1), b = Brutes(2);
    for (auto _ : AEtat) {
        int superposees = 0;
        for (size_t i = 0; i < NombrePaires; ++i) {
            const TPlaceBrute &x = a[i], &y = b[i];
            // Empty values overlap nothing, and neither do values starting on different days:
            // place 9 with length 3 is not matched with place 10, as 9 / 10 is 0 and 10 / 10 is 1.
            if (x.duree == 0 || y.duree == 0 || x.place / PlacesParJour != y.place / PlacesParJour)
                continue;
            const uint64_t hx = x.place % PlacesParJour, hy = y.place % PlacesParJour;
            // Strict comparisons keep adjacent values apart: hour 3 with length 2 ends at 5 and
            // does not overlap one starting at hour 5. The masks must also share at least one bit.
            superposees += hx < hy + y.duree && hy < hx + x.duree &&
                           PeriodesCompatibles(x.periode, y.periode) && (x.domaine & y.domaine);
        }
        benchmark::DoNotOptimize(superposees);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePaires);
}
BENCHMARK(BM_Brute_Superposition);
} // namespace
