#pragma once

// Ombrel in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_object.h"
#include "support/fighter_object_arena.h"

namespace ombrel_test {

struct OmbrelFixture : test_support::FighterObjectArena<Ombrel, OmbrelObject> {
    // Ombrel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Ombrel& Start(uint32_t seed = 1) {
        ombrel = &StartAt("ombrel", seed);
        return *ombrel;
    }

    Ombrel* ombrel = nullptr;
};

}  // namespace ombrel_test
