// The grids ask, for every course they draw and every session shown, whether the course
// hinders the session; the answer is kept per (session, course). 4 sessions and 2,000
// courses: the answers of a warm cache for every pair, the cache filled from empty (cold),
// beside a std::map keyed on the pair.
#include "core/Core.h"
#include "data/Data.h"
#include "school/School.h"
#include "school/requetes/CacheCoursGenantSession.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <utility>

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

constexpr uint32_t NombreSessions = 4;
constexpr uint32_t NombreCours = 2000;

// Whether course c hinders session s: a fixed, irregular answer.
bool Genant(uint32_t s, uint32_t c) { return (c * 7 + s * 3) % 5 == 0; }

void CacheChaud(benchmark::State &AEtat) {
    TCacheCoursGenantSession cache;
    for (uint32_t s = 1; s <= NombreSessions; ++s)
        for (uint32_t c = 1; c <= NombreCours; ++c) cache.Stocker(s, c, Genant(s, c));
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                bool g = false;
                cache.Chercher(s, c, g);
                n += g;
            }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(CacheChaud);

void CacheFroid(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        TCacheCoursGenantSession cache;
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                bool g = false;
                if (!cache.Chercher(s, c, g)) {
                    g = Genant(s, c);
                    cache.Stocker(s, c, g);
                }
                n += g;
            }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(CacheFroid);

void MapChaude(benchmark::State &AEtat) {
    std::map<std::pair<uint32_t, uint32_t>, bool> map;
    for (uint32_t s = 1; s <= NombreSessions; ++s)
        for (uint32_t c = 1; c <= NombreCours; ++c) map[{s, c}] = Genant(s, c);
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                const auto i = map.find({s, c});
                n += i != map.end() && i->second;
            }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(MapChaude);

void MapFroide(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::map<std::pair<uint32_t, uint32_t>, bool> map;
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                auto [i, nouveau] = map.try_emplace({s, c}, false);
                if (nouveau) i->second = Genant(s, c);
                n += i->second;
            }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(MapFroide);
} // namespace
