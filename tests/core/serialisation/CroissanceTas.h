#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// The largest growth of the heap while some code runs, measured through the address
// sanitizer's allocation hooks. Without the sanitizer there is nothing to measure with:
// the measure answers -1.

#if defined(__SANITIZE_ADDRESS__)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*AAllocation)(const volatile void *, size_t),
                                              void (*ALiberation)(const volatile void *));
size_t __sanitizer_get_allocated_size(const volatile void *APointeur);
}

namespace DetailCroissanceTas {
inline std::atomic<bool> Actif{false};
inline std::atomic<int64_t> Courant{0};
inline std::atomic<int64_t> Maximum{0};

inline void SurAllocation(const volatile void *, size_t ATaille) {
    if (!Actif.load(std::memory_order_relaxed)) return;
    const int64_t courant = Courant.fetch_add(int64_t(ATaille)) + int64_t(ATaille);
    int64_t maximum = Maximum.load();
    while (courant > maximum && !Maximum.compare_exchange_weak(maximum, courant)) {}
}

// Memory allocated before the measure began counts down too: the measure is a net growth.
inline void SurLiberation(const volatile void *APointeur) {
    if (APointeur && Actif.load(std::memory_order_relaxed))
        Courant.fetch_sub(int64_t(__sanitizer_get_allocated_size(APointeur)));
}
} // namespace DetailCroissanceTas

template <class F> int64_t CroissanceMaximaleTas(F AAction) {
    using namespace DetailCroissanceTas;
    static const bool installes =
        __sanitizer_install_malloc_and_free_hooks(&SurAllocation, &SurLiberation) != 0;
    if (!installes) return -1;
    Courant = 0;
    Maximum = 0;
    Actif = true;
    try {
        AAction();
    } catch (...) {
        Actif = false;
        throw;
    }
    Actif = false;
    return Maximum;
}
#else
template <class F> int64_t CroissanceMaximaleTas(F AAction) {
    AAction();
    return -1;
}
#endif
