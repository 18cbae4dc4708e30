#pragma once

// Jossary in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include <vector>

#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_object.h"
#include "support/fighter_object_arena.h"

namespace jossary_test {

struct JossaryFixture : test_support::FighterObjectArena<Jossary, JossaryObject> {
    // Jossary at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Jossary& Start(uint32_t seed = 1) {
        jossary = &StartAt("jossary", seed);
        return *jossary;
    }

    // Skill card 100 + card learnt at that level (the harness's battles otherwise give every card
    // its full level).
    static void Learn(Jossary& j, int8_t card, int8_t level) {
        j.allSkills = 0;
        j.learnedSkillLevels[card] = level;
        j.UpdateSkillLevels();
    }

    // Her input from the next frame on: the harness reads a script by its frame count, so the
    // words are put after the frames already run.
    void Play(const std::vector<InputWord>& words) {
        std::vector<InputWord> script(harness.FramesRun(), InputWord{0});
        script.insert(script.end(), words.begin(), words.end());
        harness.SetInputScript(0, std::move(script));
    }

    Jossary* jossary = nullptr;
};

}  // namespace jossary_test
