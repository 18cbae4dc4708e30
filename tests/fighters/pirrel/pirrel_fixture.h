#pragma once

// Pirrel in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_object.h"
#include "support/fighter_object_arena.h"

namespace pirrel_test {

struct PirrelFixture : test_support::FighterObjectArena<Pirrel, PirrelObject> {
    // Pirrel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Pirrel& Start(uint32_t seed = 1) {
        pirrel = &StartAt("pirrel", seed);
        return *pirrel;
    }

    // Skill card 100 + card learnt at that level (the harness's battles otherwise give every card
    // its full level).
    static void Learn(Pirrel& p, int8_t card, int8_t level) {
        p.allSkills = 0;
        p.learnedSkillLevels[card] = level;
        p.UpdateSkillLevels();
    }

    Pirrel* pirrel = nullptr;
};

}  // namespace pirrel_test
