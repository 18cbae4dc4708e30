#pragma once

// Drummel in the battle harness against the test fighter (a dummy that never presses anything),
// with his objects listed by action and the battle effects recorded.

#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_object.h"
#include "support/fighter_object_arena.h"

namespace drummel_test {

struct DrummelFixture : test_support::FighterObjectArena<Drummel, DrummelObject> {
    // Drummel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Drummel& Start(uint32_t seed = 1) {
        drummel = &StartAt("drummel", seed);
        return *drummel;
    }

    Drummel* drummel = nullptr;
};

}  // namespace drummel_test
