#pragma once

// Morwick in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_object.h"
#include "support/fighter_object_arena.h"

namespace morwick_test {

struct MorwickFixture : test_support::FighterObjectArena<Morwick, MorwickObject> {
    // Morwick at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Morwick& Start(uint32_t seed = 1) {
        morwick = &StartAt("morwick", seed);
        return *morwick;
    }

    Morwick* morwick = nullptr;
};

}  // namespace morwick_test
