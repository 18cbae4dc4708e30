#pragma once

// Bellweth in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_object.h"
#include "support/fighter_object_arena.h"

namespace bellweth_test {

struct BellwethFixture : test_support::FighterObjectArena<Bellweth, BellwethObject> {
    // Bellweth at x 400 facing right against the test fighter at x 480, both reset.
    Bellweth& Start(uint32_t seed = 1) {
        bellweth = &StartAt("bellweth", seed);
        return *bellweth;
    }

    Bellweth* bellweth = nullptr;
};

}  // namespace bellweth_test
