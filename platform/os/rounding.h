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

// Rounds to nearest for its scope and then gives the thread back the mode it had: libraries that
// compute with the current mode (the Vorbis decoder turns floats into table indices with it) run
// under it when the game thread calls them.
class ScopedRoundingToNearest {
public:
    ScopedRoundingToNearest() : wasUpward_(IsRoundingUpward()) {
        if (wasUpward_)
            SetRoundingToNearest();
    }
    ~ScopedRoundingToNearest() {
        if (wasUpward_)
            SetRoundingUpward();
    }
    ScopedRoundingToNearest(const ScopedRoundingToNearest&) = delete;
    ScopedRoundingToNearest& operator=(const ScopedRoundingToNearest&) = delete;

private:
    bool wasUpward_;
};

}  // namespace platform
