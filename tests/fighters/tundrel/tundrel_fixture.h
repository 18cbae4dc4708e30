#pragma once

// Tundrel in the battle harness against the test fighter (a dummy that never presses anything),
// with his objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_object.h"
#include "support/fighter_object_arena.h"
#include "support/hit_arena.h"

namespace tundrel_test {

struct TundrelFixture : test_support::FighterObjectArena<Tundrel, TundrelObject> {
    // Tundrel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Tundrel& Start(uint32_t seed = 1) {
        tundrel = &StartAt("tundrel", seed);
        return *tundrel;
    }

    Tundrel* tundrel = nullptr;
};

}  // namespace tundrel_test
