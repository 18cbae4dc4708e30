#pragma once

// Kitterby in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_object.h"
#include "support/fighter_object_arena.h"

namespace kitterby_test {

struct KitterbyFixture : test_support::FighterObjectArena<Kitterby, KitterbyObject> {
    // Kitterby at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Kitterby& Start(uint32_t seed = 1) {
        kitterby = &StartAt("kitterby", seed);
        return *kitterby;
    }

    // Standing in the frame of her standing loop that shows the posture (its frames 0, 1, 2 show
    // postures 0, 1, 2).
    static void StandInPosture(Kitterby& f, int16_t posture) {
        f.SetAction(kActionStand);
        f.SetFrame(posture);
    }

    // Skill card 100 + k learnt at that level (the level her frame reads every tick).
    static void Learn(Kitterby& f, int k, int level) {
        f.learnedSkillLevels[k] = static_cast<int8_t>(level);
        f.UpdateSkillLevels();
    }

    Kitterby* kitterby = nullptr;
};

}  // namespace kitterby_test
