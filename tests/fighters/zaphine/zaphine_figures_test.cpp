// The figures a player feels of Zaphine, as tables: what each move leaves on the stage by the
// button's hold and the level of its card, what the card levels change in the moves themselves,
// which hit results her catches react to, and the frames of her holds and freezes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/input_types.h"
#include "support/spell_card_run.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

using ZaphineFigures = ZaphineFixture;

// The objects of one kind (action and start sequence) a move puts out over its whole run, by the
// button held through it and the level of its card.
TEST_F(ZaphineFigures, WhatEachMoveLeavesOnTheStage) {
    struct Case {
        const char* what;
        int16_t action;
        int button;  // held through the move; 0: none
        int card;    // -1: none
        int8_t level;
        int16_t object;
        float sequence;  // the object's start sequence (its third parameter)
        int count;
    };
    const Case cases[] = {
        {"400 let go: a short volley", 400, 0, -1, 0, 800, 0.0f, 6},
        {"400 held: the charged volley", 400, 2, -1, 0, 800, 0.0f, 10},
        {"402: the low volley", 402, 0, -1, 0, 800, 0.0f, 8},
        {"410 let go: one shot", 410, 0, -1, 0, 801, 0.0f, 1},
        {"410 held: three shots", 410, 3, -1, 0, 801, 2.0f, 3},
        {"500: one burst", 500, 0, -1, 0, 810, 0.0f, 8},
        {"501: a burst for each jump", 501, 0, -1, 0, 810, 0.0f, 16},
        {"520 at level 0: a ring of 3", 520, 0, 1, 0, 815, 0.0f, 3},
        {"520 at level 1: a ring of 4", 520, 0, 1, 1, 815, 0.0f, 4},
        {"520 at level 4: a ring of 5", 520, 0, 1, 4, 815, 0.0f, 5},
        {"520 held at level 0: a ring of 5", 520, 2, 1, 0, 815, 0.0f, 5},
        {"530 at level 0: one lance", 530, 0, 9, 0, 817, 0.0f, 1},
        {"530 at level 3: four lances", 530, 0, 9, 3, 817, 0.0f, 4},
        {"530 held: six lances", 530, 2, 9, 0, 817, 0.0f, 6},
        {"545 at level 1: the plain pillar", 545, 0, 6, 1, 821, 0.0f, 1},
        {"545 at level 2: the pillar of form 3", 545, 0, 6, 2, 821, 3.0f, 1},
        {"545 at level 4: the pillar of form 4", 545, 0, 6, 4, 821, 4.0f, 1},
        {"565 at level 3: two waves of form 4", 565, 0, 7, 3, 826, 4.0f, 2},
        {"565 at level 4: two waves of form 6", 565, 0, 7, 4, 826, 6.0f, 2},
        {"570 at level 2: the shot of form 5", 570, 0, 11, 2, 827, 5.0f, 1},
        {"570 at level 3: the shot of form 0", 570, 0, 11, 3, 827, 0.0f, 1},
        {"603: eighteen falling pillars", 603, 0, -1, 0, 853, 6.0f, 18},
        {"609: twenty shots around her", 609, 0, -1, 0, 859, 2.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zaphine& z = Start();
        dummy->x = 1200.0f;
        z.spirit = 1000;
        if (c.card >= 0)
            Learn(c.card, c.level);
        harness.SetInputScript(0, std::vector<InputWord>(c.button > 0 ? 600 : 0, input_bits::Button(c.button)));
        Begin(c.action);
        int made = 0;
        for (int frame = 0; frame < 600 && z.action == c.action; ++frame)
            for (const ZaphineObject* o : test_support::StepAndCollect<ZaphineObject>(harness, z, c.object))
                made += o->Param(2) == c.sequence ? 1 : 0;
        EXPECT_EQ(made, c.count);
    }
}

// What the card levels change in the moves themselves: the diving kick's hop speed (30 + 5 x
// level, backward for 560), the rising claw's start-up untouchable by strikes from level 1, and
// the wind-up the turning dash starts in.
TEST_F(ZaphineFigures, WhatTheCardLevelsChangeInTheMoves) {
    struct Case {
        const char* what;
        int16_t action;
        int card;
        int8_t level;
        int16_t sequence;  // the frame looked at: the first one in this sequence (-1: the start)
        float vx;          // -1000: not checked
        int16_t strikeInvulnerable;
        int16_t startSequence;  // -1: not checked
    };
    const Case cases[] = {
        {"560 at level 0", 560, 3, 0, 1, -30.0f, 0, -1},
        {"560 at level 2", 560, 3, 2, 1, -40.0f, 0, -1},
        {"561 at level 4", 561, 3, 4, 1, 50.0f, 0, -1},
        {"540 at level 0", 540, 2, 0, -1, -1000.0f, 0, -1},
        {"540 at level 1", 540, 2, 1, -1, -1000.0f, 2, -1},
        {"510 at level 1", 510, 8, 1, -1, -1000.0f, 0, 0},
        {"510 at level 2", 510, 8, 2, -1, -1000.0f, 0, 3},
        {"511 at level 4", 511, 8, 4, -1, -1000.0f, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zaphine& z = Start();
        dummy->x = 1200.0f;
        z.spirit = 1000;
        Learn(c.card, c.level);
        Begin(c.action);
        if (c.startSequence >= 0) {
            EXPECT_EQ(z.sequenceIndex, c.startSequence);
        }
        EXPECT_EQ(z.strikeInvulnerable, c.strikeInvulnerable);
        if (c.sequence >= 0) {
            for (int frame = 0; frame < 300 && z.action == c.action && z.sequenceIndex != c.sequence; ++frame)
                harness.Step();
            ASSERT_EQ(z.sequenceIndex, c.sequence);
            EXPECT_FLOAT_EQ(z.vx, c.vx);
        }
    }
}

// The hit results her catches react to, on the frame after the hit: the air lunge 307 and the
// jumping dash 500 bounce off a caught opponent (2 or 7), the draining grab holds on 1 or 7, the
// dive of 560 bounces off into 564 on 2 or 7; any other result leaves the move as it was.
TEST_F(ZaphineFigures, WhichHitResultsHerCatchesReactTo) {
    struct Case {
        int16_t action;
        int16_t sequence;  // the sequence the hit lands in
        int32_t result;
        bool caught;
    };
    const Case cases[] = {
        {307, 0, 2, true},  {307, 0, 7, true},  {307, 0, 1, false}, {500, 1, 2, true}, {500, 1, 7, true},
        {500, 1, 1, false}, {550, 0, 1, true},  {550, 0, 7, true},  {550, 0, 2, false}, {560, 4, 7, true},
        {560, 4, 2, true},  {560, 4, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " on hit result " << c.result);
        Zaphine& z = Start();
        z.spirit = 1000;
        if (c.action == 307)
            z.y = 400.0f;
        if (c.action == 560) {
            z.x = 120.0f;  // the hop back meets the wall and dives from it
            dummy->x = 600.0f;
        } else {
            dummy->x = c.action == 550 ? z.x + 60.0f : 1200.0f;
        }
        Begin(c.action);
        const auto ready = [&] {
            // The grab from its frame 5 on, the lunge once under way, the dive once off the wall.
            return z.sequenceIndex == c.sequence && (c.action != 550 || z.frameIndex >= 5) &&
                   (c.action != 307 || z.frameIndex >= 1) && (c.action != 560 || z.sequenceElapsed >= 1);
        };
        for (int frame = 0; frame < 300 && z.action == c.action && !ready(); ++frame)
            harness.Step();
        ASSERT_EQ(z.action, c.action);
        ASSERT_EQ(z.sequenceIndex, c.sequence);
        z.hitResult = c.result;
        harness.Step();
        const bool caught = c.action == 560 ? z.action == 564
                            : c.action == 550 ? z.sequenceIndex == 1 && dummy->action == 100
                                              : z.action == c.action && z.sequenceIndex == c.sequence + (c.action == 307 ? 2 : 1);
        EXPECT_EQ(caught, c.caught);
    }
}

// The frames of her holds and freezes: a declaration freezes the opponent for 40 frames, the grab
// holds its catch for 600 frames of hit-stop and drains it for 90, the contract's drain state runs
// 600 frames from the end of the move.
TEST_F(ZaphineFigures, TheFramesOfHerHoldsAndFreezes) {
    Zaphine& z = Start();
    dummy->x = 1200.0f;
    harness.Step();
    test_support::PressCardButton(z, {208});
    ASSERT_EQ(z.action, 608);
    int freeze = 0;
    while (z.action == 608) {
        harness.Step();
        freeze = std::max<int>({freeze, z.opponentFreezeRequest, z.opponentFreeze});
    }
    EXPECT_EQ(freeze, 40);
    EXPECT_EQ(Zaphine::kDrainFrames, 600);
    EXPECT_EQ(z.drainTimer, 600 - 1) << "held at 600 through the move, counted down once as it ends";

    Zaphine& g = Start();
    dummy->x = g.x + 60.0f;
    g.spirit = 1000;
    Begin(550);
    while (g.action == 550 && !(g.sequenceIndex == 0 && g.frameIndex >= 5))
        harness.Step();
    g.hitResult = 1;
    harness.Step();
    ASSERT_EQ(dummy->action, 100);
    EXPECT_EQ(dummy->hitStop, 600 - 1) << "600, one frame of it run";
    int drained = 0;
    while (g.action == 550 && g.sequenceIndex <= 2) {
        harness.Step();
        drained += g.sequenceIndex == 2 ? 1 : 0;
    }
    EXPECT_EQ(drained, 90);
}

}  // namespace
}  // namespace zaphine_test
