// The zonal packing of one resource's courses (a class of 30 courses over 5 days of two
// half-days, a teacher of 20), beside the plainest greedy packing of the same charges into
// the same zone capacities (std::sort and an array); and the day combinations of a 5-day
// week against a 21-day cycle.

#include "calc/coherence/PlacementZonal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

TypeParametresZones Grille(uint32_t AJours, bool AEnCycle) {
    TypeParametresZones p;
    p.PlacesParJour = 8;
    p.DebutDemiPension = 4;
    p.FinDemiPension = 5;
    p.EnCycle = AEnCycle;
    for (uint32_t d = 0; d < AJours; ++d) {
        TypeParametresZones::TypeJour j;
        j.JourSemaine = int32_t(d % 7);
        p.Jours.push_back(j);
    }
    return p;
}

// Courses of 1 and 2 places, a fifth of them fortnight ones: 20 of them fit a week of 40
// places, 30 overload it (the packing then walks every zone for the courses left over).
std::vector<TypeCoursZonal> Cours(uint32_t ANombre) {
    std::mt19937 aleatoire(11);
    std::vector<TypeCoursZonal> r;
    for (uint32_t i = 0; i < ANombre; ++i) {
        TypeCoursZonal c;
        c.Duree = 1 + aleatoire() % 2;
        c.Frequence =
            aleatoire() % 5 == 0 ? TypeGenrePeriode::SemaineQ : TypeGenrePeriode::SemaineAB;
        r.push_back(c);
    }
    std::stable_sort(r.begin(), r.end(), [](auto &a, auto &b) { return a.Duree > b.Duree; });
    return r;
}

void Zonal(benchmark::State &AEtat) {
    const auto cours = Cours(uint32_t(AEtat.range(0)));
    TVZones zones;
    zones.Creation(Grille(uint32_t(AEtat.range(1)), false));
    TVUniteDeCalculPlacementZonal a(zones, TypeGenrePeriode::SemaineA),
        b(zones, TypeGenrePeriode::SemaineB);
    TVUniteDeCalculPlacementZonal::Lier(a, b);
    TypeLimitesZonales l;
    l.AvecMaxHoraire = true;
    l.MaxHoraire = {4, 4, 7};
    for (auto _ : AEtat) {
        a.PreInitialisation(l, cours);
        benchmark::DoNotOptimize(a.PlacementZonal(1));
    }
}

// First fit of the same lengths into the same capacities, longest first, no limits.
void Glouton(benchmark::State &AEtat) {
    const auto cours = Cours(uint32_t(AEtat.range(0)));
    TVZones zones;
    zones.Creation(Grille(uint32_t(AEtat.range(1)), false));
    std::vector<uint32_t> capacites;
    for (const uint32_t z : zones.IndicesZonesTrieesStd())
        capacites.push_back(zones.GetZone(z).FTabDuree[0]);
    for (auto _ : AEtat) {
        std::vector<uint32_t> durees;
        for (const auto &c : cours) durees.push_back(c.Duree);
        std::sort(durees.begin(), durees.end(), std::greater<>());
        std::array<uint32_t, NombreMaxZones> libre{};
        std::copy(capacites.begin(), capacites.end(), libre.begin());
        uint32_t places = 0;
        for (const uint32_t d : durees)
            for (size_t z = 0; z < capacites.size(); ++z)
                if (libre[z] >= d) {
                    libre[z] -= d;
                    ++places;
                    break;
                }
        benchmark::DoNotOptimize(places);
    }
}

void Combinaisons(benchmark::State &AEtat) {
    const TypeParametresZones p = Grille(uint32_t(AEtat.range(0)), AEtat.range(0) > 7);
    for (auto _ : AEtat) {
        const TCombi2Jours combi(p);
        benchmark::DoNotOptimize(combi.DernierIndice());
    }
}

} // namespace

BENCHMARK(Zonal)->Args({30, 5})->Args({20, 5})->Args({30, 21});
BENCHMARK(Glouton)->Args({30, 5})->Args({20, 5})->Args({30, 21});
BENCHMARK(Combinaisons)->Arg(5)->Arg(21);
