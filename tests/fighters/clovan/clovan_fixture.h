#pragma once

// Clovan in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_object.h"
#include "support/fighter_object_arena.h"

namespace clovan_test {

struct ClovanFixture : test_support::FighterObjectArena<Clovan, ClovanObject> {
    // Clovan at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Clovan& Start(uint32_t seed = 1) {
        clovan = &StartAt("clovan", seed);
        return *clovan;
    }

    Clovan* clovan = nullptr;
};

}  // namespace clovan_test
