// Nimbel's story and scenario actions through their real frames: the volleys' pauses and sizes by
// difficulty, the gathering sparks that stop 30 ticks before the end of the long sequence, the
// rings of 730 and its relocation, the final card's approach, countdown and settling of the round,
// the declarations, and the run-ins that stop exactly on their marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "nimbel_story_fixture.h"

namespace nimbel_test {
namespace {

struct NimbelStoryActions : NimbelStoryFixture {
    Nimbel& StartAt(int difficulty) { return NimbelStoryFixture::StartAt(difficulty, 900.0f); }
};

// 710 holds its sequence 1 until its elapsed count first exceeds 120, 60, 45 or 30 and launches one
// volley striker upward at its start.
TEST_F(NimbelStoryActions, TheSingleVolleyPausesByDifficulty) {
    const int32_t pauses[] = {120, 60, 45, 30};
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        Nimbel& n = StartAt(difficulty);
        n.SetAction(710);
        StepUntil([&] { return n.sequenceIndex == 1; });
        ASSERT_EQ(Objects(900).size(), 1u);
        const NimbelObject& striker = *Objects(900)[0];
        EXPECT_GE(striker.Param(0), -134.0f);
        EXPECT_LE(striker.Param(0), -45.0f);
        EXPECT_GE(striker.Param(1), 7.0f);
        EXPECT_LT(striker.Param(1), 13.0f);
        int32_t last = 0;
        while (n.action == 710 && n.sequenceIndex == 1) {
            last = n.sequenceElapsed;
            harness.Step();
        }
        EXPECT_EQ(last, pauses[difficulty] + 1);
    }
}

// 711 launches 4, 6, 8 or 10 volley strikers, their speeds spread by the difficulty.
TEST_F(NimbelStoryActions, TheScatterVolleyIsSizedByDifficulty) {
    struct Case {
        int difficulty;
        size_t strikers;
        float topSpeed;
    };
    for (const Case c : {Case{0, 4, 14.0f}, Case{1, 6, 15.0f}, Case{2, 8, 15.0f}, Case{3, 10, 17.0f}}) {
        SCOPED_TRACE(c.difficulty);
        Nimbel& n = StartAt(c.difficulty);
        n.SetAction(711);
        StepUntil([&] { return !Objects(900).empty() || n.action != 711; });
        ASSERT_EQ(Objects(900).size(), c.strikers);
        for (const NimbelObject* striker : Objects(900)) {
            EXPECT_GE(striker->Param(0), -180.0f);
            EXPECT_LE(striker->Param(0), -60.0f);
            // Its first flight tick has already slowed it by 3 %.
            EXPECT_GE(striker->Param(1), 7.0f * 0.97f);
            EXPECT_LE(striker->Param(1), c.topSpeed * 0.97f);
        }
    }
}

// The scatter puts a spark on every even tick on a ring of 200..599 around the frame's point, and
// stops 30 ticks before the long sequence ends (180 ticks at difficulty 0 for 720).
TEST_F(NimbelStoryActions, TheScatterStopsThirtyTicksBeforeTheLongSequenceEnds) {
    Nimbel& n = StartAt(0);
    n.SetAction(720);
    int32_t lastSpark = -1;
    while (n.action == 720 && n.sequenceIndex <= 1) {
        const int32_t elapsed = n.sequenceElapsed;
        const int16_t sequence = n.sequenceIndex;
        harness.Step();
        bool fresh = false;
        for (const NimbelObject* spark : Objects(970))
            fresh = fresh || spark->sequenceElapsed <= 1;
        if (fresh && sequence == 1)
            lastSpark = elapsed;
    }
    EXPECT_EQ(lastSpark, 150);
    for (const NimbelObject* spark : Objects(970)) {
        EXPECT_GE(spark->Param(0), 0.0f);
        EXPECT_LE(spark->Param(0), 359.0f);
        EXPECT_EQ(spark->Param(2), static_cast<float>(spark->sequenceIndex));
        EXPECT_LE(spark->sequenceIndex, 6);
    }
    StepUntil([&] { return !Objects(910).empty(); });
    ASSERT_EQ(Objects(910, 9).size(), 1u);
}

// 730 throws rings of 8 and 6 at difficulty 0 (no third), 12, 10 and 16 at difficulty 3; the
// first faces him, the others away, with the radial speeds 14, 7 and 21 (seen after their first
// ring step, which turns them by 0.25 and slows them by 3 %).
TEST_F(NimbelStoryActions, TheRingsAreSizedByDifficulty) {
    struct Case {
        int difficulty;
        size_t sizes[3];
    };
    for (const Case& c : {Case{0, {8, 6, 0}}, Case{3, {12, 10, 16}}}) {
        SCOPED_TRACE(c.difficulty);
        Nimbel& n = StartAt(c.difficulty);
        n.x = 640.0f;
        n.SetAction(730);
        StepUntil([&] { return !Objects(920).empty() || n.action != 730; });
        const std::vector<NimbelObject*> ring = Objects(920);
        ASSERT_EQ(ring.size(), c.sizes[0] + c.sizes[1] + c.sizes[2]);
        const float speeds[] = {14.0f, 7.0f, 21.0f};
        for (int r = 0; r < 3; ++r) {
            std::vector<float> angles;
            for (const NimbelObject* striker : ring) {
                if (std::abs(striker->Param(3) - speeds[r] * 0.97f) > 0.01f)
                    continue;
                angles.push_back(striker->Param(0));
                EXPECT_EQ(striker->direction, r == 0 ? n.direction : -n.direction);
            }
            ASSERT_EQ(angles.size(), c.sizes[r]);
            std::sort(angles.begin(), angles.end());
            for (size_t i = 0; i < angles.size(); ++i)
                EXPECT_FLOAT_EQ(angles[i], 360.0f * static_cast<float>(i) / static_cast<float>(c.sizes[r]) + 0.25f);
        }
    }
}

// After the rings 730 hands over to the relocation 731, which flies to the other half of the stage
// and resumes 730 at its sequence 2.
TEST_F(NimbelStoryActions, TheRelocationFliesToTheOtherHalfAndResumesTheRings) {
    for (const float from : {1000.0f, 300.0f}) {
        SCOPED_TRACE(from);
        Nimbel& n = StartAt(0);
        n.x = from;
        n.SetAction(730);
        StepUntil([&] { return n.action == 731 && n.sequenceIndex == 1; });
        ASSERT_EQ(n.action, 731);
        const float startX = n.x;
        const float targetX = n.actionValues[1];
        if (startX > 640.0f) {
            EXPECT_GE(targetX, 100.0f);
            EXPECT_LE(targetX, 580.0f);
        } else {
            EXPECT_GE(targetX, 700.0f);
            EXPECT_LE(targetX, 1180.0f);
        }
        EXPECT_GE(n.actionValues[0], 50.0f);
        EXPECT_LE(n.actionValues[0], 300.0f);
        EXPECT_EQ(n.direction, targetX >= startX ? 1 : -1);
        StepUntil([&] { return n.action == 730; });
        EXPECT_EQ(n.sequenceIndex, 2);
        EXPECT_EQ(n.x > 640.0f, startX < 640.0f);
    }
}

// The relocation's target lies on the other half from where it begins: from right of x 640 it flies
// to 100..580, from 640 exactly (or left of it) to 700..1180.
TEST_F(NimbelStoryActions, TheRelocationCountsTheMiddleAsTheLeftHalf) {
    struct Case {
        float x;
        float lowest;
        float highest;
    };
    for (const Case c : {Case{640.0f, 700.0f, 1180.0f}, Case{640.25f, 100.0f, 580.0f}}) {
        SCOPED_TRACE(c.x);
        Nimbel& n = StartAt(0);
        n.x = c.x;
        n.ClearMotion();
        n.SetAction(731);
        for (int update = 0; update < 200 && n.sequenceIndex == 0; ++update)
            n.Update();
        ASSERT_EQ(n.action, 731);
        ASSERT_EQ(n.sequenceIndex, 1);
        EXPECT_EQ(n.x, c.x) << "nothing moved him";
        EXPECT_GE(n.actionValues[1], c.lowest);
        EXPECT_LE(n.actionValues[1], c.highest);
    }
}

// 740 sends two patrol strikers out to either side.
TEST_F(NimbelStoryActions, ThePatrolSendsTwoStrikersApart) {
    Nimbel& n = StartAt(0);
    n.SetAction(740);
    StepUntil([&] { return !Objects(930).empty() || n.action != 740; });
    const std::vector<NimbelObject*> patrol = Objects(930);
    ASSERT_EQ(patrol.size(), 2u);
    EXPECT_EQ(patrol[0]->direction, n.direction);
    EXPECT_EQ(patrol[1]->direction, -n.direction);
    EXPECT_FLOAT_EQ(patrol[1]->Param(0), 180.0f);
    EXPECT_FLOAT_EQ(patrol[1]->Param(1), 580.0f);
}

// The approach jumps from anywhere to the middle and snaps to it on landing; the card then declares
// without restoring his life and starts its countdown with the counter, ornament and final-card
// striker; when the countdown has run out, the end shows its fade at 60 and settles the round at
// 240: the card no longer declared, the round won on time.
TEST_F(NimbelStoryActions, TheFinalCardRunsFromTheApproachToTheSettledRound) {
    for (const float from : {200.0f, 1100.0f}) {
        SCOPED_TRACE(from);
        Nimbel& n = StartAt(0);
        n.hand = {HandCard{16, 1, {}}};
        n.cardsInHand = 1;
        n.x = from;
        n.life = 100;
        n.SetAction(750);
        StepUntil([&] { return n.action == 751; });
        ASSERT_EQ(n.action, 751);
        EXPECT_FLOAT_EQ(n.x, 640.0f);
        harness.Step(40);
        EXPECT_EQ(n.life, 100) << "the final card keeps the life he has";
        EXPECT_EQ(n.storyCardDeclared, 1);
        EXPECT_EQ(n.storyCardPhase, 1);
        EXPECT_FALSE(Objects(1203).empty());
        EXPECT_FALSE(Objects(1202).empty());
        EXPECT_EQ(Objects(940).size(), 1u);
        n.counterDisplayValue = 0;
        harness.Step();
        ASSERT_EQ(n.action, 752);
        StepUntil([&] { return n.sequenceIndex == 1 && n.sequenceElapsed == 61; });
        EXPECT_FALSE(Objects(1250).empty());
        EXPECT_EQ(n.knockedOut, 0);
        StepUntil([&] { return n.knockedOut != 0; });
        EXPECT_EQ(n.knockedOut, 3);
        EXPECT_EQ(n.sequenceElapsed, 241);
        EXPECT_EQ(n.storyCardDeclared, 0);
    }
}

// 770 declares with full life, the gauge and its ornament; 771 restores life and declares, nothing
// more. Both idle in 700 afterwards.
TEST_F(NimbelStoryActions, TheDeclarationsRestoreLife) {
    for (const int16_t action : {int16_t{770}, int16_t{771}}) {
        SCOPED_TRACE(action);
        Nimbel& n = StartAt(0);
        n.hand = {HandCard{4, 1, {}}};
        n.cardsInHand = 1;
        n.life = 10;
        n.SetAction(action);
        // The story routine's memory as the routine leaves it when it starts the declaration.
        n.fighterCounters[Nimbel::kAiRoll] = 7;
        n.fighterCounters[Nimbel::kAiPlan] = 7;
        n.fighterCounters[Nimbel::kAiTimer] = 600;
        n.fighterCounters[Nimbel::kAiState] = 2;
        n.fighterCounters[Nimbel::kAiCounter] = 7;
        StepUntil([&] { return n.storyCardDeclared != 0; });
        // Declared: counter, plan and roll cleared, the state at 1, the timer still running.
        EXPECT_EQ(n.fighterCounters[Nimbel::kAiRoll], 0);
        EXPECT_EQ(n.fighterCounters[Nimbel::kAiPlan], 0);
        EXPECT_EQ(n.fighterCounters[Nimbel::kAiCounter], 0);
        EXPECT_EQ(n.fighterCounters[Nimbel::kAiState], 1);
        EXPECT_EQ(n.fighterCounters[Nimbel::kAiTimer], 600);
        StepUntil([&] { return n.action != action; });
        EXPECT_EQ(n.action, kActionStoryIdle);
        EXPECT_EQ(n.life, n.maxLife);
        EXPECT_EQ(n.fighterFlag, 1);
        EXPECT_EQ(n.damageTally, 0);
        EXPECT_EQ(Objects(1201).empty(), action == 771);
        EXPECT_EQ(Objects(1202).empty(), action == 771);
    }
}

// The run-ins land, slide and stop exactly on their marks, never past them: 797 at 480 then
// stands, 798 at 800 then idles as a story opponent.
TEST_F(NimbelStoryActions, TheRunInsStopOnTheirMarks) {
    struct Case {
        int16_t action;
        float from;
        float mark;
        int16_t after;
    };
    for (const Case c : {Case{797, 200.0f, 480.0f, kActionStand}, Case{797, 400.0f, 480.0f, kActionStand},
                         Case{798, 600.0f, 800.0f, kActionStoryIdle}}) {
        SCOPED_TRACE(c.from);
        Nimbel& n = StartAt(0);
        n.x = c.from;
        n.y = 200.0f;
        n.SetAction(c.action);
        StepUntil([&] { return n.sequenceIndex == 3; });
        ASSERT_EQ(n.sequenceIndex, 3);
        while (n.action == c.action) {
            harness.Step();
            if (n.action == c.action && n.vx > 0.0f) {
                EXPECT_TRUE(c.action == 797 ? n.x <= c.mark + 12.0f : n.x >= c.mark - 12.0f);
            }
        }
        EXPECT_EQ(n.action, c.after);
        EXPECT_FLOAT_EQ(n.x, c.mark);
    }
}

}  // namespace
}  // namespace nimbel_test
