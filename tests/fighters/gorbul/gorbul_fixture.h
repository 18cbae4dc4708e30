#pragma once

// Gorbul in the battle harness against the test fighter (a dummy that never presses anything),
// with his objects listed by action and the battle effects recorded.

#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_object.h"
#include "support/fighter_object_arena.h"

namespace gorbul_test {

struct GorbulFixture : test_support::FighterObjectArena<Gorbul, GorbulObject> {
    // Gorbul at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Gorbul& Start(uint32_t seed = 1) {
        gorbul = &StartAt("gorbul", seed);
        return *gorbul;
    }

    Gorbul* gorbul = nullptr;
};

}  // namespace gorbul_test
