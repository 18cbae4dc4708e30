// Jossary's moves in a match, started by the pad or played from the hand, where a move switches its
// sequence or action in the middle of a frame: the frame goes on through the animation step, so
// the sequence she lands in (or the one her hold gives way to) has already run one tick when the
// frame is over.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/jossary/jossary.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace jossary_test {
namespace {

using namespace test_support::pad;

struct JossarySwitchesInAMatch : test_support::FighterMatchArena<Jossary> {};

// Landing into a move's own landing sequence ends nothing: the frame of the landing goes on and
// steps the landing sequence, which has run one tick when the frame is over. The air shot 404, the
// rising shot 412, the air spray 572, and the cards 201 (601) and 207 (607) played from the hand.
TEST_F(JossarySwitchesInAMatch, ALandingGoesOnIntoTheLandingSequencesFirstTick) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;  // empty: the card, played from the hand
        int16_t card;
        int16_t action;
        int16_t landing;
        float height;
        int8_t skill;  // a skill card 100 + skill learnt at level 1 (-1: none)
    };
    const std::vector<Case> cases = {
        {"air B", Script({{kB, 2}}), 0, 404, 2, 40.0f, -1},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 0, 412, 3, 0.0f, -1},
        {"the air spray", Motion236(kB), 0, 572, 3, 60.0f, 11},
        {"card 201", {}, 201, 601, 5, 0.0f, -1},
        {"card 207", {}, 207, 607, 5, 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Jossary& j = Side(0);
        j.spirit = 1000;
        if (c.skill >= 0) {
            j.learnedSkillLevels[c.skill] = 1;
            j.UpdateSkillLevels();
        }
        if (c.input.empty()) {
            PlayCard(c.card, 400.0f, 600.0f);
        } else {
            j.x = 400.0f;
            Side(1).x = 1000.0f;
            if (c.height > 0.0f) {
                j.y = c.height;
                j.SetAction(kActionFall);
            }
            Enter(c.input);
        }
        ASSERT_TRUE(TickUntilAction(c.action));
        ASSERT_TRUE(TickIntoSequence(c.action, c.landing)) << "she lands during the move";
        EXPECT_FLOAT_EQ(j.y, j.GetFloorHeight());
        EXPECT_EQ(j.sequenceElapsed, 1) << "the landing frame took its animation step";
    }
}

// The barrage's hold (565) ends before the frame's animation step and lets the frame go on: its
// sequence 2 has run one tick at the end of the frame the hold ended in.
TEST_F(JossarySwitchesInAMatch, TheBarragesHoldEndsIntoTheAnimationStep) {
    Begin();
    Jossary& j = Side(0);
    j.spirit = 1000;
    j.learnedSkillLevels[7] = 1;
    j.UpdateSkillLevels();
    j.x = 400.0f;
    Side(1).x = 1000.0f;
    Enter(Motion236(kB));
    ASSERT_TRUE(TickUntilAction(565));
    ASSERT_TRUE(TickIntoSequence(565, 2));
    EXPECT_EQ(j.sequenceElapsed, 1);
}

// The dashing strike 500 that stays up for 60 frames (here launched high over the floor) drops into
// the fall with gravity 0.5, and the fall takes that frame's animation step.
TEST_F(JossarySwitchesInAMatch, TheDashingStrikeDropsIntoTheFallsFirstTick) {
    Begin();
    Jossary& j = Side(0);
    j.spirit = 1000;
    j.x = 400.0f;
    Side(1).x = 1000.0f;
    Enter(Motion214(kB));
    ASSERT_TRUE(TickUntilAction(500));
    // Once airborne she is lifted high over the floor.
    for (int i = 0; i < 60 && j.action == 500 && j.sequenceIndex != 1; ++i)
        harness->Tick();
    ASSERT_EQ(j.action, 500);
    ASSERT_EQ(j.sequenceIndex, 1);
    j.y = 3000.0f;
    int16_t sequenceBefore = j.sequenceIndex;
    int32_t elapsedBefore = j.sequenceElapsed;
    for (int i = 0; i < 200 && j.action == 500; ++i) {
        sequenceBefore = j.sequenceIndex;
        elapsedBefore = j.sequenceElapsed;
        harness->Tick();
    }
    ASSERT_EQ(j.action, kActionFall);
    EXPECT_EQ(sequenceBefore, 1);
    EXPECT_EQ(elapsedBefore, 60) << "its count in the airborne part reached 60";
    EXPECT_FLOAT_EQ(j.ay, 0.5f);
    EXPECT_EQ(j.sequenceElapsed, 1) << "the fall took the frame's animation step";
}

}  // namespace
}  // namespace jossary_test
