// The meeting solver's hot path: the unavailable slots of a session's elements, every one of
// the 1,440 slots of 200 elements written then read, against std::bitset<1440> doing the same
// with its own checked set and test.
#include "school/agenda/IndisponibiliteRencontre.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <cstdint>
#include <vector>

namespace {
// Times writing and reading one flag per slot through FixerPlaceIndisponible and
// EstPlaceIndisponible, each loop paired with a std::bitset twin. Both sides take their values
// from Indisponible and walk elements and slots in the same order, so a pair differs only in the
// container. The write pair keeps its stores inside the timed loop, while the read pair fills its
// elements beforehand and times the reads alone.
constexpr size_t NombreElements = 200;
constexpr uint32_t NombrePlaces = NombrePlacesIndispoRencontre;
static_assert(NombrePlaces == 1440);

// A pattern that is neither all set nor all clear, different for each element.
bool Indisponible(size_t AElement, uint32_t APlace) { return (APlace * 7 + AElement) % 3 == 0; }

// The elements outlive an iteration, so from the second one on each write stores the value already
// held. Clear slots are written as well as set ones.
void BM_IndisponibiliteRencontre_Fixer(benchmark::State &AEtat) {
    std::vector<TypeIndisponibiliteRencontre> elements(NombreElements);
    for (auto _ : AEtat) {
        for (size_t e = 0; e < NombreElements; ++e)
            for (uint32_t p = 0; p < NombrePlaces; ++p)
                FixerPlaceIndisponible(Indisponible(e, p), elements[e], p);
        benchmark::DoNotOptimize(elements.data());
        // Together with the pointer handed over just above, this makes the stores count as
        // observed; without the two, the compiler could drop writes that nothing reads.
        benchmark::ClobberMemory();
    }
    // One iteration counts 200 * 1,440 = 288,000 slots, which turns the time into a rate per slot.
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreElements * NombrePlaces);
}
BENCHMARK(BM_IndisponibiliteRencontre_Fixer);

void BM_Bitset_Fixer(benchmark::State &AEtat) {
    std::vector<std::bitset<NombrePlaces>> elements(NombreElements);
    for (auto _ : AEtat) {
        for (size_t e = 0; e < NombreElements; ++e)
            for (uint32_t p = 0; p < NombrePlaces; ++p) elements[e].set(p, Indisponible(e, p));
        benchmark::DoNotOptimize(elements.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreElements * NombrePlaces);
}
BENCHMARK(BM_Bitset_Fixer);

void BM_IndisponibiliteRencontre_Est(benchmark::State &AEtat) {
    std::vector<TypeIndisponibiliteRencontre> elements(NombreElements);
    for (size_t e = 0; e < NombreElements; ++e)
        for (uint32_t p = 0; p < NombrePlaces; ++p)
            FixerPlaceIndisponible(Indisponible(e, p), elements[e], p);
    for (auto _ : AEtat) {
        uint32_t nombre = 0;
        for (const auto &element : elements)
            for (uint32_t p = 0; p < NombrePlaces; ++p) nombre += EstPlaceIndisponible(element, p);
        benchmark::DoNotOptimize(nombre);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreElements * NombrePlaces);
}
BENCHMARK(BM_IndisponibiliteRencontre_Est);

void BM_Bitset_Est(benchmark::State &AEtat) {
    std::vector<std::bitset<NombrePlaces>> elements(NombreElements);
    for (size_t e = 0; e < NombreElements; ++e)
        for (uint32_t p = 0; p < NombrePlaces; ++p) elements[e].set(p, Indisponible(e, p));
    for (auto _ : AEtat) {
        // The sum gives the reads a result that must be kept. Since 7 % 3 is 1, a slot is set when
        // (p + e) % 3 is 0: 480 slots per element, 96,000 in total.
        uint32_t nombre = 0;
        for (const auto &element : elements)
            for (uint32_t p = 0; p < NombrePlaces; ++p) nombre += element.test(p);
        benchmark::DoNotOptimize(nombre);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreElements * NombrePlaces);
}
BENCHMARK(BM_Bitset_Est);
} // namespace
