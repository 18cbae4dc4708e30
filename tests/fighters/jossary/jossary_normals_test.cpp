// The A normals frame by frame: the lunges that a held button carries into their second lunge,
// the strike out of a dash that keeps the dash's speed, the air strike that rides a piece and hits
// twice, and the diving kick's landing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "jossary_fixture.h"
#include "support/fighter_arena.h"

namespace jossary_test {
namespace {

using namespace test_support::pad;

using JossaryNormals = JossaryFixture;

// Steps until the running action is in that frame of that sequence, its first game frame.
bool StepToFrame(JossaryFixture& t, int16_t sequence, int16_t frame, int limit = 120) {
    for (int i = 0; i < limit; ++i) {
        t.harness.Step();
        const Jossary& j = *t.jossary;
        if (j.sequenceIndex == sequence && j.frameIndex == frame && j.frameTimer == 0)
            return true;
    }
    return false;
}

// Let go before the decision frame, a lunge lunges at its plain speed and ends with its first
// sequence; held through it, the flash 62 shows and the second lunge runs in sequence 1.
TEST_F(JossaryNormals, AHeldLungeGoesOnIntoItsSecondLunge) {
    struct Case {
        int16_t lunge;
        bool held;
        int16_t frame;
        float speed;
        int16_t endsIn;
    };
    const Case cases[] = {{302, false, 5, 17.5f, kActionStand},
                          {302, true, 1, 18.5f, kActionStand},
                          {304, false, 3, 5.0f, kActionCrouching},
                          {304, true, 1, 6.0f, kActionCrouching}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lunge << (c.held ? " held" : " let go"));
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(c.held ? 200 : 1, kA));
        harness.Step();
        j.SetAction(c.lunge);
        ASSERT_TRUE(StepToFrame(*this, c.held ? 1 : 0, c.frame));
        EXPECT_FLOAT_EQ(j.vx, c.speed);
        EXPECT_EQ(EffectsOf(62), c.held ? 1u : 0u);
        int frames = 0;
        while (j.action == c.lunge && frames++ < 120)
            j.Update();
        EXPECT_EQ(j.action, c.endsIn);
    }
}

// 300 entered out of a dash keeps the dash's speed, losing 0.5 a frame, and the momentum ends at
// its frame 1 while she still slides.
TEST_F(JossaryNormals, AStrikeOutOfTheDashSlidesOnTheDashsSpeed) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    j.vx = 13.5f;
    j.dashMomentum = 1;
    j.SetAction(300);
    EXPECT_FLOAT_EQ(j.vx, 13.5f);
    harness.Step();
    EXPECT_FLOAT_EQ(j.vx, 13.0f);
    ASSERT_TRUE(StepToFrame(*this, 0, 1));
    EXPECT_EQ(j.dashMomentum, 0);
    EXPECT_GT(j.vx, 0.0f);
}

// 308 rides a piece (848, sequence 1) beside her from its frame 1 and is armed again at its frame
// 7; the piece goes when the strike does.
TEST_F(JossaryNormals, TheDownAirStrikeRidesAPieceAndIsArmedAgain) {
    Jossary& j = Start();
    dummy->x = 1200.0f;
    j.y = 250.0f;
    j.SetAction(308);
    ASSERT_TRUE(StepToFrame(*this, 0, 1));
    ASSERT_EQ(Objects(848, 1).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(848, 1)[0]->x, j.x);
    ASSERT_TRUE(StepToFrame(*this, 0, 6));
    j.hitResult = 7;
    j.hitCounter = 0;
    ASSERT_TRUE(StepToFrame(*this, 0, 7));
    EXPECT_EQ(j.hitResult, 0);
    EXPECT_EQ(j.hitCounter, 1);
    int frames = 0;
    while (j.action == 308 && frames++ < 200)
        harness.Step();
    harness.Step();
    EXPECT_TRUE(Objects(848).empty());
}

// Her hit-stop holds the riding piece's animation step, not the entered test after it: the piece
// 308 makes straight into sequence 1 on its frame 1 stands at that sequence's start when an
// opponent's hold, begun in its update after hers, puts her in hit-stop in that frame, and ends
// there. One made in a free frame rides beside her.
TEST_F(JossaryNormals, ARidingPieceFirstSteppedInHerHitStopEndsAtOnce) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held in the piece's first frame" : "free");
        Jossary& j = Start();
        dummy->x = 1200.0f;
        bool holdDone = false;
        harness.afterFighterUpdates = [this, &j, &holdDone, held] {
            if (held && !holdDone && !Objects(848, 1).empty()) {
                j.hitStop = 2;
                holdDone = true;
            }
        };
        Play(Script({{kUp, 2}, {0, 12}, {kDown, 2}, {kDown | kA, 2}}));
        bool made = false;
        for (int i = 0; i < 80 && !made; ++i) {
            harness.Step();
            made = j.action == 308 && j.frameIndex >= 1;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(Objects(848, 1).empty(), held);
        harness.afterFighterUpdates = nullptr;
    }
}

// The diving kick lands into its sequence 2 with the body off, and ends in the stand-up or, with
// the stick down, the crouch.
TEST_F(JossaryNormals, TheDivingKickLandsWithItsBodyOff) {
    for (const InputWord stick : {InputWord{0}, input_bits::Down}) {
        SCOPED_TRACE(stick);
        Jossary& j = Start();
        dummy->x = 1200.0f;
        Play(std::vector<InputWord>(400, stick));
        j.y = 150.0f;
        j.SetAction(310);
        ASSERT_TRUE(StepUntilSequence(2, 200));
        EXPECT_EQ(j.hitResult, 1);
        EXPECT_FLOAT_EQ(j.y, 0.0f);
        int frames = 0;
        while (j.action == 310 && frames++ < 120)
            harness.Step();
        EXPECT_EQ(j.action, stick == 0 ? kActionStandUp : kActionCrouching);
    }
}

}  // namespace
}  // namespace jossary_test
