#include "core/objets/ThreadPrincipal.h"

#include <atomic>
#include <thread>

namespace {
// Recorded when the library is loaded, which happens on the main thread, and again by
// the explicit start-up call.
std::atomic<std::thread::id> GThreadPrincipal{std::this_thread::get_id()};
} // namespace

void EnregistrerThreadPrincipal() { GThreadPrincipal = std::this_thread::get_id(); }

bool EstThreadPrincipal() { return std::this_thread::get_id() == GThreadPrincipal.load(); }
