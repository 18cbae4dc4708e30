// Each skill of Jossary's four move slots hurts the opponent in a match, started by its motion
// (its card learnt where the variant needs one), through the battle's own hit resolution and the
// real objects.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/jossary/jossary.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace jossary_test {
namespace {

using namespace test_support::pad;

using JossarySkillsInAMatch = test_support::FighterMatchArena<Jossary>;

TEST_F(JossarySkillsInAMatch, EachSkillHurtsTheOpponent) {
    ExpectEachHurts({
        {"the dashing strike", Motion214(kB), 500, {200.0f}},
        {"the far dashing strike", Motion214(kC), 501, {250.0f}},
        {"the volley", Motion214(kB), 505, {250.0f, 0.0f, 0.0f, 4}},
        {"the fast volley", Motion214(kC), 506, {250.0f, 0.0f, 0.0f, 4}},
        {"the rising strike", Motion214(kB), 510, {100.0f, 0.0f, 0.0f, 8}},
        {"the burst", Motion623(kB), 520, {100.0f}},
        {"the lunging burst", Motion623(kC), 521, {150.0f}},
        {"the held burst", Motion623(kB), 525, {100.0f, 0.0f, 0.0f, 5}},
        {"the long held burst", Motion623(kC), 526, {100.0f, 0.0f, 0.0f, 5}},
        {"the ground wave", Motion22(kB), 540, {110.0f}},
        {"the ground wave with C", Motion22(kC), 541, {110.0f}},
        {"the twin wave", Motion22(kB), 545, {200.0f, 0.0f, 0.0f, 6}},
        {"the fast twin wave", Motion22(kC), 546, {250.0f, 0.0f, 0.0f, 6}},
        {"the rush", Motion22(kB), 550, {150.0f, 0.0f, 0.0f, 10}},
        {"the long rush", Motion22(kC), 551, {150.0f, 0.0f, 0.0f, 10}},
        {"the pulse", Motion236(kB), 560, {100.0f}},
        {"the long pulse", Motion236(kC), 561, {100.0f}},
        {"the barrage", Motion236(kB), 565, {150.0f, 0.0f, 0.0f, 7}},
        {"the long barrage", Motion236(kC), 566, {150.0f, 0.0f, 0.0f, 7}},
        {"the spray", Motion236(kB), 570, {150.0f, 0.0f, 0.0f, 11}},
        {"the wide spray", Motion236(kC), 571, {150.0f, 0.0f, 0.0f, 11}},
        {"the air spray", Motion236(kB), 572, {150.0f, 200.0f, 0.0f, 11}},
        {"the wide air spray", Motion236(kC), 573, {150.0f, 200.0f, 0.0f, 11}},
    });
}

// The power-up hurts nobody: it switches her power-up mode on, (L + 4) x 60 frames for 530 and
// x 90 for 531 at card 109's level L, and her next attack hits harder.
TEST_F(JossarySkillsInAMatch, ThePowerUpSwitchesHerModeOn) {
    for (const bool c : {false, true}) {
        SCOPED_TRACE(c);
        Begin();
        Jossary& j = Side(0);
        j.learnedSkillLevels[9] = 2;
        j.UpdateSkillLevels();
        j.x = 300.0f;
        Side(1).x = 900.0f;
        j.spirit = 1000;
        std::vector<InputWord> script(harness->FramesRun(), 0);
        const std::vector<InputWord> motion = Motion623(c ? kC : kB);
        script.insert(script.end(), motion.begin(), motion.end());
        harness->SetInputScript(0, script);
        for (int frame = 0; frame < 120 && j.powerUpTimer == 0; ++frame)
            harness->Tick();
        EXPECT_EQ(j.action, c ? 531 : 530);
        EXPECT_EQ(j.forcedCounterHits, 1);
        EXPECT_EQ(j.powerUpTimer, (j.SkillLevel(9) + 4) * (c ? 90 : 60));
        harness->Tick();
        EXPECT_EQ(j.filterMode, 3);  // the pulse from the next frame on
    }
}

}  // namespace
}  // namespace jossary_test
