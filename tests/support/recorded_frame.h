#pragma once

// A battle frame drawn on the recording backend, and what drawing it costs: the numbers the
// drawn benchmarks print beside a frame's time, and the frames the roster's screen-cover sweep
// measures its pieces in.

#include <cstddef>

#include "platform/gfx/command_list.h"

class BattleHarness;

namespace test_support {

struct FrameCost {
    size_t draws = 0;
    size_t stateChanges = 0;  // commands other than draws and clears
    double screens = 0.0;     // the pixels the draws' triangles cover, in 640 x 480 screens
};

FrameCost CostOf(const platform::gfx::CommandList& frame);

// Draws the harness's battle as it stands on the recording backend; the frame stays the backend's
// last until the next (the caller forgets it with harness.Graphics().Forget() when done).
const platform::gfx::CommandList& DrawBattleFrame(BattleHarness& harness);

}  // namespace test_support
