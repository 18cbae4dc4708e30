// Lirrow's spell-card objects against the test fighter: the time overlays follow her timers, the
// hovering knife waits its frames before it aims, the ring knife bounces once, the clock faces
// hold the opponent, and the time-stop clock starts her time stop after three full swings.
#include <gtest/gtest.h>

#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "lirrow_fixture.h"

namespace lirrow_test {
namespace {

struct LirrowSpellCardObjects : LirrowObjectFixture {
    void SetUp() override {
        LirrowObjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        Ready();
    }
};

TEST_F(LirrowSpellCardObjects, TheOverlaysFollowHerTimers) {
    struct Case {
        int16_t action;
        int16_t Lirrow::*timer;
    };
    for (const Case& c : {Case{851, &Lirrow::slowTimeTimer}, Case{854, &Lirrow::ownTimeStopTimer}}) {
        SCOPED_TRACE(c.action);
        // Made when the timer has run down, it never shows.
        lirrow->*c.timer = 0;
        Spawn(c.action, 640.0f, 480.0f, 0, 0, 0);
        harness.Step();
        EXPECT_TRUE(Objects(*lirrow, c.action).empty());
        // While the timer runs it fades in to full; once it has run down it fades out and goes.
        lirrow->*c.timer = 30;
        LirrowObject* overlay = Spawn(c.action, 640.0f, 480.0f, 0, 0, 0);
        harness.Step(10);
        EXPECT_EQ(shared_objects::Alpha(*overlay), 255);
        harness.Step(25);
        ASSERT_EQ(Objects(*lirrow, c.action).size(), 1u);
        EXPECT_LT(shared_objects::Alpha(*overlay), 255);
        harness.Step(30);
        EXPECT_TRUE(Objects(*lirrow, c.action).empty());
    }
}

// 850 brakes to a hover, waits exactly P3 frames, then flies at a point 100 above the opponent.
TEST_F(LirrowSpellCardObjects, TheHoveringKnifeWaitsItsFramesThenAims) {
    LirrowObject* knife = Spawn(850, 400.0f, 150.0f, 90.0f, 15.0f, 0.0f, 20.0f);
    int frames = 0;
    while (knife->sequenceIndex == 0 && frames < 30) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 8);  // 15 down by 2 a frame below 1
    EXPECT_FLOAT_EQ(knife->rotationZ, 130.0f);  // the hover's first spin comes with the brake's last frame
    int hovering = 0;
    while (knife->sequenceIndex == 1 && hovering < 60) {
        harness.Step();
        ++hovering;
    }
    EXPECT_EQ(hovering, 20);  // P3 frames
    ASSERT_EQ(knife->sequenceIndex, 2);
    const float toTarget = -Atan2Deg(dummy->y + 100.0f - knife->y, dummy->x - knife->x);
    EXPECT_NEAR(knife->Param(0), toTarget, 2.0f);
    harness.Step();
    EXPECT_GT(knife->vx, 30.0f);
}

// 856 bounces once off the view's edge, then leaves.
TEST_F(LirrowSpellCardObjects, TheRingKnifeBouncesOnceOffTheView) {
    const float right = CCameraInstance.viewRight;
    LirrowObject* knife = Spawn(856, right - 20.0f, 300.0f, 0.0f, 6.0f, 0.0f);
    for (int i = 0; i < 10 && knife->sequenceIndex == 0; ++i)
        harness.Step();
    ASSERT_EQ(knife->sequenceIndex, 1);
    EXPECT_LT(knife->vx, 0.0f);
    // Sent back across the view to the other edge, it goes on through it.
    knife->x = CCameraInstance.viewLeft + 3.0f;
    harness.Step(2);
    EXPECT_LT(knife->vx, 0.0f);
    EXPECT_EQ(knife->sequenceIndex, 1);
}

// 859 grows in over 20 frames and then holds the opponent while it is inside the face.
TEST_F(LirrowSpellCardObjects, AClockFaceHoldsTheOpponentInsideIt) {
    LirrowObject* clock = Spawn(859, dummy->x, dummy->y + 100.0f, 0.0f, 0.0f, 0.0f);
    harness.Step(25);
    EXPECT_FLOAT_EQ(clock->scaleX, 1.0f);
    EXPECT_GT(lirrow->opponentHoldTimer, 0);
    EXPECT_EQ(clock->children.size(), 3u);
    // The frame its 360 frames of holding run out still holds the opponent inside it.
    clock->objectCounters[1] = 359;
    lirrow->opponentHoldTimer = 0;
    harness.Step();
    EXPECT_EQ(clock->objectCounters[0], 2);
    EXPECT_EQ(lirrow->opponentHoldTimer, 2);
    clock->objectCounters[0] = 1;
    clock->objectCounters[1] = 0;
    // A new 609 ends it: it shrinks and fades away.
    lirrow->SetAction(609);
    harness.Step();
    EXPECT_EQ(clock->objectCounters[0], 2);
    harness.Step(40);
    EXPECT_TRUE(Objects(*lirrow, 859).empty());
}

// A clock face (609's and the story clock) runs its steps one after the other in a frame: the
// frame it has grown in already counts a frame of holding, and the frame its holding time runs
// out it already shrinks and fades.
TEST_F(LirrowSpellCardObjects, AClockFaceHoldsFromTheFrameItIsGrownAndShrinksFromTheFrameItEnds) {
    struct Case {
        int16_t action;
        int16_t holdFrames;
    };
    for (const Case c : {Case{859, 360}, Case{901, 600}}) {
        SCOPED_TRACE(c.action);
        LirrowObject* clock = Spawn(c.action, dummy->x, dummy->y + 100.0f, 0.0f, 0.0f, 0.0f);
        int frames = 0;
        while (clock->objectCounters[0] == 0 && frames++ < 40)
            harness.Step();
        ASSERT_EQ(clock->objectCounters[0], 1);
        EXPECT_EQ(clock->objectCounters[1], 1) << "grown in, it counts in that frame";
        clock->objectCounters[1] = static_cast<int16_t>(c.holdFrames - 1);
        const int alpha = shared_objects::Alpha(*clock);
        harness.Step();
        EXPECT_EQ(clock->objectCounters[0], 2);
        EXPECT_FLOAT_EQ(clock->scaleX, 0.975f);
        EXPECT_EQ(shared_objects::Alpha(*clock), alpha - 10);
        clock->alive = 0;
        harness.Step();
    }
}

// 862 on the opponent: three swings of 30 frames, then her time stop of 210 frames; it goes at
// once when the opponent has no life left.
TEST_F(LirrowSpellCardObjects, TheTimeStopClockStartsHerTimeStopAfterThreeSwings) {
    Spawn(862, dummy->x, dummy->y + 100.0f, 720.0f, 0.0f, 1.0f);
    harness.Step(89);
    EXPECT_EQ(lirrow->ownTimeStopTimer, 0);
    harness.Step();
    EXPECT_EQ(lirrow->ownTimeStopTimer, 210);
    EXPECT_EQ(lirrow->comboFactorTimer, 210);
    EXPECT_EQ(Objects(*lirrow, 854).size(), 1u);
    lirrow->objects->ReleaseAll();
    lirrow->ownTimeStopTimer = 0;

    Spawn(862, dummy->x, dummy->y + 100.0f, 720.0f, 0.0f, 1.0f);
    dummy->life = 0;
    harness.Step();
    for (LirrowObject* o : Objects(*lirrow, 862))
        EXPECT_NE(o->sequenceIndex, 1);
}

// Its work done, the clock body grows as it fades out, yet goes at once when she is hurt. The
// keeper it leaves lives only while she holds the opponent, which her time stop ends: beside the
// clock it goes at once; made while a hold runs, it lives and sheds its bursts.
TEST_F(LirrowSpellCardObjects, TheTimeStopClockFadesOutAndItsKeeperLivesOnlyWithAHold) {
    LirrowObject* clock = Spawn(862, dummy->x, dummy->y + 100.0f, 720.0f, 0.0f, 1.0f);
    harness.Step(90);
    ASSERT_EQ(lirrow->ownTimeStopTimer, 210);
    harness.Step(2);
    EXPECT_GT(clock->scaleX, 1.0f);
    EXPECT_EQ(clock->alive, 1);
    for (LirrowObject* o : Objects(*lirrow, 862))
        EXPECT_NE(o->sequenceIndex, 10);
    lirrow->SetAction(60);
    harness.Step();
    EXPECT_EQ(clock->alive, 0);

    lirrow->objects->ReleaseAll();
    lirrow->ownTimeStopTimer = 0;
    lirrow->SetAction(kActionStand);
    lirrow->opponentHoldTimer = 30;
    LirrowObject* keeper = Spawn(862, dummy->x, dummy->y + 100.0f, 0.0f, 0.0f, 10.0f);
    harness.Step();
    EXPECT_EQ(keeper->alive, 1);
    EXPECT_GE(Objects(*lirrow, 862).size(), 2u);  // and its first bursts
}

// Fades that die "below n" test the alpha before taking their step off: at exactly n the object
// lives one more frame; one below it goes. (849's spark dies once its step would leave 5 or less.)
TEST_F(LirrowSpellCardObjects, EachFadeEndsAtTheAlphaItsObjectGives) {
    struct Case {
        int16_t action;
        int16_t sequence;
        int16_t frame;  // -1: as it starts
        int16_t phase;  // work counter 0 set first, -1: left
        int32_t lives;  // the alpha it survives one update at; one below, it dies
    };
    const Case cases[] = {
        {849, 2, -1, -1, 11}, {851, 0, -1, -1, 11}, {853, 6, -1, -1, 21}, {853, 7, -1, -1, 31},
        {857, 0, 2, -1, 11},  {858, 2, -1, -1, 21}, {858, 3, -1, -1, 31}, {859, 0, -1, 2, 11},
        {860, 2, -1, -1, 21}, {860, 3, -1, -1, 6},  {860, 5, -1, -1, 7},  {860, 7, -1, -1, 11},
        {861, 1, 1, -1, 16},  {861, 1, 2, -1, 11},  {901, 0, -1, 2, 11},  {901, 7, 2, -1, 11},
        {920, 0, 2, -1, 11},
    };
    for (const Case& c : cases) {
        for (const int32_t alpha : {c.lives, c.lives - 1}) {
            SCOPED_TRACE(testing::Message() << c.action << " sequence " << c.sequence << " alpha " << alpha);
            lirrow->objects->ReleaseAll();
            LirrowObject* o = Spawn(c.action, 640.0f, 600.0f, 0.0f, 0.0f, c.sequence);
            ASSERT_EQ(o->sequenceIndex, c.sequence);
            if (c.frame >= 0)
                o->SetFrame(c.frame);
            if (c.phase >= 0)
                o->objectCounters[0] = c.phase;
            shared_objects::SetAlpha(*o, alpha);
            harness.Step();
            EXPECT_EQ(o->alive != 0, alpha == c.lives);
        }
    }
}

}  // namespace
}  // namespace lirrow_test
