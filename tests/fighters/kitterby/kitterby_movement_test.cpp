// Kitterby's movement: the walk that hops while forward is held, posture 2's hop and its high jump
// from the pose, the hopping flight and its cost, the dives with their splash, the dash's run.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "engine/input/input_types.h"
#include "engine/util/math.h"
#include "kitterby_fixture.h"

namespace kitterby_test {
namespace {

using KitterbyMovement = KitterbyFixture;

// Holding forward she hops again on landing; let go, she slides out and stands.
TEST_F(KitterbyMovement, TheWalkHopsAgainWhileForwardIsHeld) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        std::vector<InputWord> script(5, input_bits::Right);
        script.resize(200, held ? input_bits::Right : 0);
        harness.SetInputScript(0, script);
        f.SetAction(kActionWalkForward);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_FLOAT_EQ(f.vy, 8.5f);
        EXPECT_FLOAT_EQ(f.ay, 0.5f);
        int frames = 0;
        while (f.sequenceIndex != 0 && f.sequenceIndex != 3 && frames++ < 100)
            harness.Step();
        EXPECT_EQ(f.sequenceIndex, held ? 0 : 3);
        EXPECT_FLOAT_EQ(f.y, 0.0f);
        if (!held) {
            EXPECT_GT(StepWhile(kActionWalkForward), 0);
            EXPECT_EQ(f.action, kActionStand);
        }
    }
}

// A hop of the walk (started by the player holding forward), posture 2's hop (a moment of her
// standing frames) and the guard escape's step back (out of a guard), these two started on their
// own, land and go on in the same frame: the next hop (forward
// still held) or the slide out takes its first animation step on the landing frame, so the landing
// frame already counts one frame of that sequence.
TEST_F(KitterbyMovement, AHopLandsAndTakesItsNextStepInTheSameFrame) {
    struct Case {
        const char* name;
        InputWord held;    // the words after the first frames
        int16_t action;    // the hop
        int16_t landsInto; // the sequence the landing goes to
    };
    const Case cases[] = {
        {"the walk, forward held: the next hop", input_bits::Right, kActionWalkForward, 0},
        {"the walk, let go: the slide out", 0, kActionWalkForward, 3},
        {"posture 2's hop forward: the slide out", 0, 206, 3},
        {"the guard escape's step back: the slide out", 0, 224, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        if (c.action == kActionWalkForward) {
            std::vector<InputWord> words(4, input_bits::Right);
            words.resize(200, c.held);
            Play(words);
            harness.Step();
            ASSERT_EQ(f.action, kActionWalkForward) << "holding forward walks";
        } else {
            f.SetAction(c.action);
        }
        ASSERT_TRUE(StepUntilSequence(1));
        int frames = 0;
        while ((f.sequenceIndex == 1 || f.sequenceIndex == 2) && frames++ < 200)
            harness.Step();
        ASSERT_EQ(f.action, c.action);
        EXPECT_EQ(f.sequenceIndex, c.landsInto);
        EXPECT_FLOAT_EQ(f.y, 0.0f) << "on the floor";
        EXPECT_EQ(f.sequenceElapsed, 1) << "the landing frame took the sequence's first step";
    }
}

// Posture 2's hop leaves 80 up; the high jump started at its pose (sequence 4) leaves 100 higher
// when the pose runs out, at the jump's speeds.
TEST_F(KitterbyMovement, PostureTwoHopsLowAndLeapsFromThePose) {
    Kitterby& f = Start();
    dummy->x = 1200.0f;
    f.SetAction(206);
    ASSERT_TRUE(StepUntilSequence(1));
    EXPECT_GE(f.y, 80.0f);
    EXPECT_GT(StepWhile(206), 0);
    EXPECT_EQ(f.action, kActionStand);

    Kitterby& g = Start();
    dummy->x = 1200.0f;
    g.SetActionSequence(209, 4);
    int frames = 0;
    while (g.sequenceIndex == 4 && frames++ < 60) {
        EXPECT_FLOAT_EQ(g.y, 0.0f) << "the pose waits on the floor";
        harness.Step();
    }
    EXPECT_EQ(g.sequenceIndex, 1);
    EXPECT_EQ(g.action, 209);
    EXPECT_GE(g.y, 100.0f);
    EXPECT_FLOAT_EQ(g.vy, 16.0f);
    EXPECT_FLOAT_EQ(g.ay, 0.65f);
}

// Each hop of the flight costs 50 spirit; held D hops again from the hop's fifth frame on while the
// spirit lasts, and the flight comes down on the floor.
TEST_F(KitterbyMovement, TheFlightHopsOnEveryPressOfDWhileTheSpiritLasts) {
    Kitterby& f = Start();
    dummy->x = 1200.0f;
    f.y = 200.0f;
    f.spirit = 160;
    BattleStateInstance.weather = kWeatherNone;
    harness.SetInputScript(0, std::vector<InputWord>(400, input_bits::Button(4)));
    f.actionValues[1] = 1.0f;
    f.SetAction(214);
    int hops = 0;
    int16_t spirit = f.spirit;
    for (int i = 0; i < 400 && f.action == 214; ++i) {
        harness.Step();
        if (f.spirit < spirit)
            ++hops;
        spirit = f.spirit;
    }
    EXPECT_EQ(hops, 3) << "160 spirit pays three hops of 50";
    EXPECT_NE(f.action, 214);
    EXPECT_FLOAT_EQ(f.y, f.GetFloorHeight());
}

// Held D hops again in the very frame whose animation step begins the hop's frame 5: the step comes
// before the test for another hop.
TEST_F(KitterbyMovement, TheFlightHopsAgainInTheFrameItsFifthFrameBegins) {
    int framesToFifth[2] = {0, 0};
    for (const bool heldD : {false, true}) {
        SCOPED_TRACE(heldD);
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        f.y = 300.0f;
        f.spirit = 1000;
        BattleStateInstance.weather = kWeatherNone;
        harness.SetInputScript(0, std::vector<InputWord>(400, heldD ? input_bits::Button(4) : 0));
        f.SetAction(214);
        ASSERT_TRUE(StepUntilSequence(1));
        const int16_t paid = f.spirit;
        int frames = 0;
        while (frames < 100) {
            harness.Step();
            ++frames;
            if (heldD ? f.spirit < paid : f.frameIndex == 5)
                break;
        }
        framesToFifth[heldD ? 1 : 0] = frames;
        if (heldD) {
            EXPECT_EQ(f.sequenceIndex, 1);
            EXPECT_EQ(f.frameIndex, 0);
        }
    }
    EXPECT_EQ(framesToFifth[1], framesToFifth[0]);
}

// The steered flight (which nothing of hers starts) keeps its turn toward the opponent, and goes on
// falling into its sequence 6 instead of ending there.
TEST_F(KitterbyMovement, TheSteeredFlightKeepsItsTurnAndFallsOnThroughSequenceSix) {
    Kitterby& f = Start();
    dummy->x = 1200.0f;
    f.y = 300.0f;
    f.spirit = 1000;
    harness.SetInputScript(0, std::vector<InputWord>(400, input_bits::Button(4)));
    f.SetAction(217);
    ASSERT_TRUE(StepUntilSequence(1));
    const float angle = f.actionValues[1];
    harness.Step();
    int32_t turn = f.actionCounters[1] - static_cast<int32_t>(angle);
    turn = turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn;
    EXPECT_EQ(f.actionCounters[2], turn);

    Kitterby& g = Start();
    dummy->x = 1200.0f;
    g.y = 600.0f;
    g.SetActionSequence(217, 5);
    int frames = 0;
    while (g.sequenceIndex == 5 && g.action == 217 && frames++ < 200)
        harness.Step();
    EXPECT_EQ(g.action, 217);
    EXPECT_EQ(g.sequenceIndex, 6);
}

// A dash's slide in the crouch runs out by 0.5 a frame and, coming to 0, ends the slide.
TEST_F(KitterbyMovement, ASlideThatComesToRestEndsTheSlide) {
    Kitterby& f = Start();
    dummy->x = 1200.0f;
    f.SetAction(kActionCrouchDown);
    f.dashMomentum = 1;
    f.vx = 1.0f;
    f.Update();
    EXPECT_FLOAT_EQ(f.vx, 0.5f);
    EXPECT_EQ(f.dashMomentum, 1);
    f.Update();
    EXPECT_FLOAT_EQ(f.vx, 0.0f);
    EXPECT_EQ(f.dashMomentum, 0);
}

// Her spinning flight 88 always lands by bouncing into 89; under weather 18 that bounce also takes
// a quarter off the weather gauge, as her other bouncing landings do.
TEST_F(KitterbyMovement, TheSpinningFlightBouncesAndShrinksTheWeatherGauge) {
    for (const int32_t weather : {0, 18}) {
        SCOPED_TRACE(weather);
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        f.SetAction(88);
        f.y = 0.0f;
        f.vy = -3.0f;
        f.weather = weather;
        BattleStateInstance.weatherCounter = 100;
        f.Update();
        EXPECT_EQ(f.action, 89);
        EXPECT_EQ(BattleStateInstance.weatherCounter, weather == 18 ? 75 : 100);
    }
    BattleStateInstance.weatherCounter = 0;
}

// The straight dive lands in a splash of ten drops 820 (those thrown upward behind her) and turns
// into the dash; the dive forward does too.
TEST_F(KitterbyMovement, TheDivesLandInASplashAndTurnIntoTheDash) {
    for (const int16_t dive : {218, 219}) {
        SCOPED_TRACE(dive);
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        f.y = 250.0f;
        f.spirit = 1000;
        f.SetAction(dive);
        // Down to the frame on which she lands, which her own frame runs alone (the drops play
        // through in the objects' pass).
        int frames = 0;
        while (!(f.y <= 0.0f && f.vy < 0.0f) && frames++ < 200)
            harness.Step();
        f.Update();
        ASSERT_EQ(f.sequenceIndex, 2);
        EXPECT_FLOAT_EQ(f.y, 0.0f);
        EXPECT_EQ(f.spirit, 800);
        const std::vector<KitterbyObject*> drops = Objects(820);
        ASSERT_EQ(drops.size(), 10u);
        for (const KitterbyObject* drop : drops)
            EXPECT_EQ(drop->layer, SinDeg(drop->Param(0)) >= 0.0f ? 255 : 1) << drop->Param(0);
        EXPECT_GT(StepWhile(dive), 0);
        EXPECT_EQ(f.action, 200);
    }
}

// The dash runs while forward is held until 25 frames of its run have passed; let go, once 4 have.
TEST_F(KitterbyMovement, TheDashRunsWhileForwardIsHeld) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        harness.SetInputScript(0, std::vector<InputWord>(200, held ? input_bits::Right : 0));
        f.SetAction(200);
        ASSERT_TRUE(StepUntilSequence(1));
        EXPECT_GT(f.vx, 0.0f);
        int frames = 0;
        while (f.sequenceIndex == 1 && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(frames, held ? 26 : 6);
    }
}

}  // namespace
}  // namespace kitterby_test
