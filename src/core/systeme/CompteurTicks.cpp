/*
 * Reads the tick count through a replaceable, atomically held function pointer that is never null.
 */
#include "core/systeme/CompteurTicks.h"

#include <atomic>
#include <ctime>

namespace {

uint32_t TicksSysteme() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    // The cast keeps the low 32 bits: 4294968 s is 4294968000 ms, which gives 704.
    return uint32_t(uint64_t(t.tv_sec) * 1000u + uint64_t(t.tv_nsec) / 1000000u);
}

std::atomic<TSourceTicks> GSource{&TicksSysteme};

} // namespace

uint32_t CompteurTicks() { return GSource.load(std::memory_order_relaxed)(); }

TSourceTicks DefinirSourceTicks(TSourceTicks ASource) {
    return GSource.exchange(ASource ? ASource : &TicksSysteme);
}
