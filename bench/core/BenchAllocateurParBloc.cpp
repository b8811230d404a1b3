// The block allocator against the plain heap, for the allocate-use-free pattern of table
// rows and rollback journal entries.
#include "core/objets/AllocateurParBloc.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {
// Each round takes NombreElements blocks of 24 bytes, keeps their addresses in a vector sized
// before the timing starts, and gives them back in reverse order, so the last block obtained is
// the first released. Both benchmarks follow the same steps and report blocks per second.
constexpr int NombreElements = 4096;

void BM_AllocateurParBloc(benchmark::State &AEtat) {
    // Made once outside the loop, so its construction is not timed and its state carries over from
    // round to round.
    TAllocateurParBloc a(24, 10);
    std::vector<void *> elements(NombreElements);
    for (auto _ : AEtat) {
        for (auto &e : elements) e = a.Allouer();
        benchmark::DoNotOptimize(elements.data());
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) a.Liberer(*it);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_AllocateurParBloc);

void BM_NewDelete(benchmark::State &AEtat) {
    std::vector<void *> elements(NombreElements);
    for (auto _ : AEtat) {
        for (auto &e : elements) e = ::operator new(24);
        benchmark::DoNotOptimize(elements.data());
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) ::operator delete(*it);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_NewDelete);
} // namespace
