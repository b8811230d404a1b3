#pragma once

#include <cstdint>

// The system tick count: milliseconds of a monotonic clock, on 32 bits, so that it wraps
// after about 49.7 days. Durations are differences computed on 32 bits with wrap-around.
uint32_t CompteurTicks();

// Replaces the source of CompteurTicks (tests cross the wrap without waiting for it);
// nullptr gives back the system's clock. Answers the source it replaced.
using TSourceTicks = uint32_t (*)();
TSourceTicks DefinirSourceTicks(TSourceTicks ASource);
