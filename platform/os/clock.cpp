/*
 * Reads the monotonic clock and sleeps for whole milliseconds.
 */
#include "platform/os/clock.h"

#include <ctime>

namespace platform {

uint64_t MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

void SleepMs(uint32_t milliseconds) {
    timespec wait{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal ends nanosleep early with the time left written back to wait, so each retry sleeps
    // only the remainder.
    while (nanosleep(&wait, &wait) != 0) {
    }
}

}  // namespace platform
