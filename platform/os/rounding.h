#pragma once

namespace platform {

// The game thread computes with the floating-point rounding mode set toward +infinity; every
// other thread rounds to nearest. These set the calling thread's mode.
void SetRoundingUpward();
void SetRoundingToNearest();
bool IsRoundingUpward();

// Sets upward rounding for its scope and restores round-to-nearest at its end.
class ScopedRoundingUpward {
public:
    ScopedRoundingUpward() { SetRoundingUpward(); }
    ~ScopedRoundingUpward() { SetRoundingToNearest(); }
    ScopedRoundingUpward(const ScopedRoundingUpward&) = delete;
    ScopedRoundingUpward& operator=(const ScopedRoundingUpward&) = delete;
};

}  // namespace platform
