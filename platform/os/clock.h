#pragma once

#include <cstdint>

namespace platform {

// Milliseconds of a monotonic clock, 64 bits wide so that it never wraps.
uint64_t MonotonicMs();

void SleepMs(uint32_t milliseconds);

}  // namespace platform
