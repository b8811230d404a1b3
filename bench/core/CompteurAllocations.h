#pragma once

// Counts the allocations of a benchmark binary: Qt's containers and operator new all reach
// glibc's allocator through these. It defines malloc, calloc and realloc, so exactly one
// source of a binary includes it.

#include <atomic>
#include <cstddef>
#include <cstdint>

inline std::atomic<int64_t> AllocationsComptees{0};

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *malloc(size_t ATaille) {
    AllocationsComptees.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(ATaille);
}
void *calloc(size_t ANombre, size_t ATaille) {
    AllocationsComptees.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(ANombre, ATaille);
}
void *realloc(void *APointeur, size_t ATaille) {
    AllocationsComptees.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(APointeur, ATaille);
}
}
