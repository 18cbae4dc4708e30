#pragma once

// Gessamy in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_object.h"
#include "support/fighter_object_arena.h"

namespace gessamy_test {

struct GessamyFixture : test_support::FighterObjectArena<Gessamy, GessamyObject> {
    // Gessamy at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Gessamy& Start(uint32_t seed = 1) {
        gessamy = &StartAt("gessamy", seed);
        return *gessamy;
    }

    Gessamy* gessamy = nullptr;
};

}  // namespace gessamy_test
