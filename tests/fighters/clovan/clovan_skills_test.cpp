// Clovan's skills: the starter's tables for them, the grab's catch,
// hold and throw with the opponent freed when it is broken off, the dash that repeats itself, and
// the objects' counts and draws.
#include <gtest/gtest.h>

#include <vector>

#include "clovan_fixture.h"
#include "engine/util/random.h"
#include "support/fighter_match_arena.h"
#include "support/move_starter_table.h"

namespace clovan_test {
namespace {

using move_starter::Case;
using move_starter::GiveAll;

constexpr uint32_t k236B = 0x2, k236C = 0x4, k623B = 0x200, k623C = 0x400;
constexpr uint32_t k214B = 0x20, k214C = 0x40, k2N2B = 0x20000000, k2N2C = 0x40000000;

struct ClovanSkillStarter : ClovanFixture {
    void SetUp() override {
        ClovanFixture::SetUp();
        Start();
        GiveAll(book, *clovan, {{0, 0}, {9, 9}, {300, 330}, {400, 418}, {500, 573}});
    }
    FrameBook book;
};

// The commands with the skill cards learnt (index): the variant each starts on the ground and in
// the air.
TEST_F(ClovanSkillStarter, TheCommandsStartTheVariantOfTheLearntCard) {
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"236B with card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C with card 108", {.commands = k236C, .learned = 8}, 511},
        {"623B", {.commands = k623B}, 520},
        {"623C with card 105", {.commands = k623C, .learned = 5}, 526},
        {"623B with card 109", {.commands = k623B, .learned = 9}, 530},
        {"air 623B with card 105", {.air = true, .running = 9, .commands = k623B, .learned = 5}, 527},
        {"air 623C with card 105", {.air = true, .running = 9, .commands = k623C, .learned = 5}, 528},
        {"air 623B without card 105", {.air = true, .running = 9, .commands = k623B}, 9},
        {"air 236B", {.air = true, .running = 9, .commands = k236B}, 9},
        {"2N2B", {.commands = k2N2B}, 540},
        {"2N2C with card 106", {.commands = k2N2C, .learned = 6}, 546},
        {"2N2B with card 110", {.commands = k2N2B, .learned = 10}, 550},
        {"214B", {.commands = k214B}, 560},
        {"214C with card 107", {.commands = k214C, .learned = 7}, 566},
        {"214B with card 111", {.commands = k214B, .learned = 11}, 570},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 562},
        {"air 214C with card 107", {.air = true, .running = 9, .commands = k214C, .learned = 7}, 568},
        {"air 214B with card 111", {.air = true, .running = 9, .commands = k214B, .learned = 11}, 572},
        {"air 2N2B", {.air = true, .running = 9, .commands = k2N2B}, 9},
        {"236B without spirit", {.spirit = 100, .commands = k236B}, 0},
        {"236B under a seal", {.seal = 30, .commands = k236B}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(move_starter::Run(book, *clovan, *dummy, c.s, facing), c.expected);
        }
}

using ClovanSkills = ClovanFixture;

// The grab catches the opponent into its hold pose, shocks it eleven times (at 30, 35, ..., 80
// frames of the hold) and throws it at 100; a grab broken off by a hit lets the opponent fall out of
// the held pose. The held opponent is marked as not moving freely from the catch to the throw (a
// broken grab leaves the mark, as nothing but the throw and a new round clears it).
using ClovanGrab = test_support::FighterMatchArena<Clovan>;

TEST_F(ClovanGrab, TheGrabHoldsShocksAndThrowsAndABrokenGrabFreesTheOpponent) {
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        Begin();
        Clovan& c = Side(0);
        Clovan& held = Side(1);
        c.x = 450.0f;
        held.x = 540.0f;
        c.spirit = 1000;
        c.SetAction(530);
        for (int i = 0; i < 40 && c.sequenceIndex == 0 && c.action == 530; ++i)
            harness->Tick();
        ASSERT_EQ(c.action, 530);
        ASSERT_NE(c.sequenceIndex, 0) << "the grab caught nothing";
        EXPECT_EQ(held.action, 100);
        EXPECT_EQ(c.holdingOpponent, 1);
        EXPECT_EQ(held.movesFreely, 0);
        if (broken) {
            for (int i = 0; i < 20; ++i)
                harness->Tick();
            c.SetAction(60);  // hit out of the hold
            harness->Tick();
            EXPECT_EQ(c.holdingOpponent, 0);
            EXPECT_NE(held.action, 100) << "still in the held pose";
            EXPECT_TRUE(held.IsInHurtAction());
            EXPECT_EQ(held.movesFreely, 0);
            continue;
        }
        const int16_t lifeBefore = held.life;
        int shocks = 0;
        int16_t life = lifeBefore;
        for (int i = 0; i < 300 && c.action == 530; ++i) {
            harness->Tick();
            if (c.sequenceIndex == 2 && held.life < life)
                ++shocks;
            life = held.life;
            if (c.sequenceIndex == 3 && c.frameIndex >= 1)
                break;
        }
        EXPECT_EQ(shocks, 11);
        EXPECT_NE(held.action, 100) << "still in the held pose";
        EXPECT_TRUE(held.IsInHurtAction());
        EXPECT_LT(held.life, lifeBefore);
        EXPECT_EQ(c.holdingOpponent, 0);
        EXPECT_EQ(held.airRecoveryDelay, 6000);
        EXPECT_EQ(held.movesFreely, 1);
    }
}

// The B discharge waits on its frame 5 while it has been grabbed (it steps one frame a frame
// without running the step); the C form and the B form untouched run on. Its start clears the mark.
TEST_F(ClovanSkills, TheBDischargeWaitsOnFrameFiveWhileGrabbed) {
    for (const int16_t action : {520, 521}) {
        SCOPED_TRACE(action);
        Clovan& c = Start();
        c.spirit = 1000;
        c.grabTaken = 1;
        c.SetAction(action);
        EXPECT_EQ(c.grabTaken, 0) << "the start clears it";
        for (int i = 0; i < 200 && c.action == action && c.frameIndex < 5; ++i)
            c.Update();
        ASSERT_EQ(c.frameIndex, 5);
        c.grabTaken = 1;
        const int32_t elapsed = c.sequenceElapsed;
        c.Update();
        if (action == 520) {
            EXPECT_EQ(c.frameIndex, 6) << "moved on a frame at once";
            EXPECT_EQ(c.sequenceElapsed, elapsed) << "the step did not run";
        } else {
            EXPECT_EQ(c.sequenceElapsed, elapsed + 1);
        }
    }
}

// Her hit-stop holds the discharge body's step, not the end test after it: with card 101 at level 1
// the 623B discharge runs its sequence 1 and makes its body 811 straight into sequence 2, which
// stands at its start when an opponent's hold, begun in its update after hers, puts her in hit-stop
// in that frame, and ends there. One made in a free frame plays on.
TEST_F(ClovanSkills, ADischargeBodyFirstSteppedInHerHitStopEndsAtOnce) {
    using namespace test_support::pad;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held in the body's first frame" : "free");
        Clovan& c = Start();
        dummy->x = 1200.0f;
        c.spirit = 1000;
        c.learnedSkillLevels[1] = 1;
        c.UpdateSkillLevels();
        bool holdDone = false;
        harness.afterFighterUpdates = [this, &c, &holdDone, held] {
            if (held && !holdDone && !Objects(811, 2).empty()) {
                c.hitStop = 2;
                holdDone = true;
            }
        };
        Play(Motion623(kB));
        bool made = false;
        for (int i = 0; i < 80 && !made; ++i) {
            harness.Step();
            made = c.action == 520 && c.frameIndex >= 10;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(c.sequenceIndex, 1);
        EXPECT_EQ(Objects(811, 2).empty(), held);
        harness.afterFighterUpdates = nullptr;
    }
}

// From card 108's level 2 the dash repeats itself on a new 236 in its brake while the spirit lasts.
// A ground skill whose floor goes from under it falls, and the rest of its frame still runs on the
// fall: the volleys whose firing has begun still throw their volley that frame.
TEST_F(ClovanSkills, AGroundSkillThatLosesItsFloorFinishesItsFrameOnTheFall) {
    Clovan& c = Start();
    c.SetAction(565);
    c.actionCounters[0] = 1;  // firing has begun
    c.y = 100.0f;
    c.Update();
    EXPECT_EQ(c.action, kActionFall);
    EXPECT_EQ(Objects(818, 0).size(), 2u) << "the volley of the frame";
}

TEST_F(ClovanSkills, TheDashRepeatsOnANewCommandFromLevelTwo) {
    for (const int8_t level : {1, 2}) {
        SCOPED_TRACE(int{level});
        Clovan& c = Start();
        dummy->x = 1200.0f;
        c.spirit = 1000;
        c.learnedSkillLevels[8] = level;
        c.UpdateSkillLevels();
        c.SetAction(510);
        for (int i = 0; i < 60 && c.sequenceIndex != 2; ++i)
            c.Update();
        ASSERT_EQ(c.sequenceIndex, 2);
        c.specialCommands = k236C;
        c.Update();
        EXPECT_EQ(c.action, level >= 2 ? 511 : 510);
    }
}

// The grab's burst: a flash, then twelve sparks 30 degrees apart with a spread drawn per spark (the
// tilt drawn once first), and from card 109's level 4 the big ring.
TEST_F(ClovanSkills, TheGrabsBurstMakesTwelveSparksAndTheRingAtLevelFour) {
    for (const int8_t level : {0, 4}) {
        SCOPED_TRACE(int{level});
        Clovan& c = Start();
        c.learnedSkillLevels[9] = level;
        c.UpdateSkillLevels();
        SeedRandom(5);
        c.SpawnObject(821, 300.0f, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        size_t sparks = 0, flashes = 0, rings = 0;
        for (ClovanObject* o : Objects(821)) {
            sparks += o->sequenceIndex == 2 ? 1 : 0;
            flashes += o->sequenceIndex == 1 ? 1 : 0;
            rings += o->sequenceIndex == 6 ? 1 : 0;
        }
        EXPECT_EQ(sparks, 12u);
        EXPECT_EQ(flashes, 1u);
        EXPECT_EQ(rings, level >= 4 ? 1u : 0u);
    }
}

// The falling ball lives 90 frames (45 in its short form) without card 105 and 180 (90) at level 4,
// then bursts into six pieces of debris and its impact.
// The discharge's flash (811 in sequence 0) fades by 15 from its fifth frame and keeps its colour;
// the pillar's body (812 in 2) turns blue as it fades.
TEST_F(ClovanSkills, TheDischargesFlashFadesWithoutTurningBlue) {
    struct Case {
        int16_t action;
        int16_t sequence;
        bool blue;
    };
    for (const Case c : {Case{811, 0, false}, Case{812, 2, true}}) {
        SCOPED_TRACE(c.action);
        Clovan& clovan = Start();
        clovan.SetAction(c.action == 812 ? 540 : 520);
        clovan.SpawnObject(c.action, clovan.x, clovan.y, 1, 1, 0.0f, 0.0f, static_cast<float>(c.sequence));
        ClovanObject* o = Objects(c.action, c.sequence)[0];
        const uint32_t before = o->colour;
        for (int i = 0; i < 25 && o->alive != 0 && ((o->colour >> 24) & 0xFFu) == (before >> 24); ++i)
            o->Update();
        ASSERT_NE(o->alive, 0);
        EXPECT_LT(o->colour >> 24, before >> 24) << "it fades";
        EXPECT_EQ((o->colour & 0x00FFFF00u) != (before & 0x00FFFF00u), c.blue);
    }
}

TEST_F(ClovanSkills, TheFallingBallLivesByTheCardsLevel) {
    struct Case {
        int8_t level;
        float form;
        int lifetime;
    };
    for (const Case k : {Case{0, 0.0f, 90}, Case{0, 6.0f, 45}, Case{4, 0.0f, 180}, Case{4, 6.0f, 90}}) {
        SCOPED_TRACE(testing::Message() << int{k.level} << " form " << k.form);
        Clovan& c = Start();
        c.learnedSkillLevels[5] = k.level;
        c.UpdateSkillLevels();
        c.SpawnObject(816, 300.0f, 900.0f, 1, 1, -90.0f, 0.0f, k.form);
        ClovanObject* ball = nullptr;
        for (ClovanObject* o : Objects(816))
            if (o->sequenceIndex == 0 || o->sequenceIndex == 6)
                ball = o;
        ASSERT_NE(ball, nullptr);
        int frames = 0;
        while (frames < 400 && (ball->sequenceIndex == 0 || ball->sequenceIndex == 6)) {
            ball->Update();
            ++frames;
        }
        EXPECT_EQ(frames, k.lifetime + 1);
        EXPECT_EQ(ball->sequenceIndex, 1);
    }
}

}  // namespace
}  // namespace clovan_test
