#pragma once

// Hollen in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_object.h"
#include "support/fighter_object_arena.h"

namespace hollen_test {

struct HollenFixture : test_support::FighterObjectArena<Hollen, HollenObject> {
    // Hollen at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Hollen& Start(uint32_t seed = 1) {
        hollen = &StartAt("hollen", seed);
        return *hollen;
    }

    Hollen* hollen = nullptr;
};

}  // namespace hollen_test
