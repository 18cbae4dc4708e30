#pragma once

// Elbrin in the battle harness against the test fighter (a dummy that never presses anything),
// with his objects listed by action and the battle effects recorded.

#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_object.h"
#include "support/fighter_object_arena.h"

namespace elbrin_test {

struct ElbrinFixture : test_support::FighterObjectArena<Elbrin, ElbrinObject> {
    // Elbrin at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Elbrin& Start(uint32_t seed = 1) {
        elbrin = &StartAt("elbrin", seed);
        return *elbrin;
    }

    Elbrin* elbrin = nullptr;
};

}  // namespace elbrin_test
