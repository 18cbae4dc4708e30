// Elbrin's movement: his jumps float (sinking 1.5 a frame, steered sideways by the stick, dropped
// by down), the dash that the stick keeps running, his flights' turn and cost by the weather, and
// the wake-up rolls that hop and turn to the opponent.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_state.h"
#include "elbrin_fixture.h"
#include "engine/input/input_types.h"

namespace elbrin_test {
namespace {

using ElbrinMovement = ElbrinFixture;

// Steps until the jump has passed its top and sinks at the glide's rate (at most 120 frames).
void StepPastTheTop(ElbrinFixture& t, Elbrin& f) {
    for (int i = 0; i < 120 && !(f.sequenceIndex >= 1 && f.vy <= -1.5f); ++i)
        t.harness.Step();
}

// The stick held from the next frame on.
void HoldFromNow(ElbrinFixture& t, InputWord word, size_t frames = 300) {
    std::vector<InputWord> script(t.harness.FramesRun(), 0);
    script.insert(script.end(), frames, word);
    t.harness.SetInputScript(0, script);
}

// Past the top of a jump he sinks exactly 1.5 a frame (a plain high jump floats before its fall step,
// so it sinks 1.5 and its gravity 0.85); the stick steers him at 7 (his facing's way or back),
// neutral he drifts to a halt by 5 % a frame.
TEST_F(ElbrinMovement, HisJumpsFloatDownAtOneAndAHalfSteeredByTheStick) {
    struct Case {
        const char* what;
        int16_t jump;
        InputWord stick;
        float vx;  // after three floating frames, from a start of 2
        float sink;
    };
    constexpr float kDrift = 2.0f * 0.95f * 0.95f * 0.95f;
    const Case cases[] = {
        {"jump, neutral", kActionJumpUp, 0, kDrift, 1.5f},
        {"jump, forward", kActionJumpUp, input_bits::Right, 7.0f, 1.5f},
        {"jump, back", kActionJumpForward, input_bits::Left, -7.0f, 1.5f},
        {"high jump, neutral", 208, 0, kDrift, 2.35f},
        {"high jump, forward", 209, input_bits::Right, 7.0f, 2.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elbrin& f = Start();
        dummy->x = 1200.0f;
        f.SetAction(c.jump);
        StepPastTheTop(*this, f);
        ASSERT_EQ(f.action, c.jump);
        HoldFromNow(*this, c.stick);
        harness.Step();
        f.vx = 2.0f;
        for (int i = 0; i < 3; ++i) {
            const float y = f.y;
            harness.Step();
            EXPECT_NEAR(y - f.y, c.sink, 1e-4f);
        }
        EXPECT_FLOAT_EQ(f.vx, c.vx);
    }
}

// Down while sinking drops him (11) at the full gravity of 0.6 onto the landing.
TEST_F(ElbrinMovement, DownDropsAFloatingJump) {
    Elbrin& f = Start();
    dummy->x = 1200.0f;
    f.SetAction(kActionJumpUp);
    StepPastTheTop(*this, f);
    HoldFromNow(*this, input_bits::Down);
    harness.Step();
    ASSERT_EQ(f.action, 11);
    const float vy = f.vy;
    harness.Step();
    EXPECT_FLOAT_EQ(f.vy, vy - 0.6f);
    for (int i = 0; i < 200 && f.action == 11; ++i)
        harness.Step();
    EXPECT_TRUE(f.action == kActionStandAlt || f.action == kActionCrouchDown || f.action == kActionCrouching)
        << f.action;
    EXPECT_EQ(f.y, 0.0f);
}

// A dash's momentum ends once he stands still, crouched as well as standing: a crouching attack
// after it then starts from a stop.
TEST_F(ElbrinMovement, StandingStillEndsADashsMomentumInEveryStillPose) {
    for (const int16_t still : {kActionStand, kActionCrouchDown, kActionCrouching, kActionStandUp}) {
        SCOPED_TRACE(still);
        Elbrin& f = Start();
        f.SetAction(still);
        f.dashMomentum = 1;
        f.vx = 0.0f;
        harness.Step();
        EXPECT_EQ(f.dashMomentum, 0);
    }
}

// An air move that lands into a landing sequence of its own runs the rest of that frame there: its
// animation steps on the landing frame.
TEST_F(ElbrinMovement, AnAirMoveLandsIntoItsLandingAndStepsOnThatFrame) {
    struct Case {
        int16_t action;
        int16_t landing;
    };
    for (const Case c : {Case{310, 2}, Case{404, 3}, Case{406, 1}, Case{414, 2}}) {
        SCOPED_TRACE(c.action);
        Elbrin& f = Start();
        f.y = 60.0f;
        f.SetAction(c.action);
        f.vy = -8.0f;
        f.ay = 0.5f;
        for (int i = 0; i < 60 && f.action == c.action && f.sequenceIndex != c.landing; ++i)
            harness.Step();
        ASSERT_EQ(f.action, c.action);
        ASSERT_EQ(f.sequenceIndex, c.landing);
        EXPECT_EQ(f.sequenceElapsed, 1);
    }
}

// A jump, a high jump, an air dash or an air attack that lands steps the landing 10 on that frame;
// the plain fall's landing ends its frame there.
TEST_F(ElbrinMovement, ALandingIntoTheLandingStepsItOnThatFrameButTheFallsDoesNot) {
    struct Case {
        int16_t action;
        int32_t elapsed;
    };
    for (const Case c : {Case{kActionJumpForward, 1}, Case{209, 1}, Case{202, 1}, Case{306, 1}, Case{kActionFall, 0}}) {
        SCOPED_TRACE(c.action);
        Elbrin& f = Start();
        f.y = 60.0f;
        f.SetActionSequence(c.action, 1);
        f.vy = -8.0f;
        f.ay = 0.5f;
        for (int i = 0; i < 60 && f.action == c.action; ++i)
            harness.Step();
        ASSERT_EQ(f.action, kActionStandAlt);
        EXPECT_EQ(f.sequenceElapsed, c.elapsed);
    }
}

// Let go, the dash stops on its sixth running frame (the guard escape on its 16th); held, on its
// 61st (46th).
TEST_F(ElbrinMovement, TheDashRunsWhileForwardIsHeldWithinItsBounds) {
    struct Case {
        const char* what;
        int16_t dash;
        bool held;
        int stopsAfter;  // running frames before the stop 204
    };
    const Case cases[] = {
        {"let go", 200, false, 6},
        {"held", 200, true, 61},
        {"escape let go", 223, false, 16},
        {"escape held", 223, true, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Elbrin& f = Start();
        dummy->x = 1240.0f;
        f.x = 100.0f;
        harness.SetInputScript(0, std::vector<InputWord>(200, c.held ? input_bits::Right : 0));
        f.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        int frames = 1;  // the frame that began the run counts
        while (f.action == c.dash && frames < 100) {
            harness.Step();
            ++frames;
        }
        EXPECT_EQ(f.action, 204);
        EXPECT_EQ(frames, c.stopsAfter);
    }
}

// Up held, the flight turns toward the stick half a degree a frame (1.5 in calm weather) for 10
// spirit a frame (5); the homing flight turns a quarter of a degree (0.75) for 15 (10). D let go at
// once, the flight flies 10 frames and ends on the 11th, the homing flight 20 and the 21st.
TEST_F(ElbrinMovement, TheFlightsTurnAndCostByTheWeather) {
    struct Case {
        int16_t flight;
        bool calm;
        float turn;
        int16_t cost;
        int flies;
    };
    const Case cases[] = {{214, true, 1.5f, 5, 11}, {214, false, 0.5f, 10, 11}, {217, true, 0.75f, 10, 21},
                          {217, false, 0.25f, 15, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flight << (c.calm ? " calm" : ""));
        Elbrin& f = Start();
        dummy->x = 1000.0f;
        dummy->y = 600.0f;  // the homing flight climbs toward it
        f.y = 300.0f;
        f.spirit = 1000;
        BattleStateInstance.weather = c.calm ? 0 : kWeatherNone;
        harness.SetInputScript(0, std::vector<InputWord>(100, input_bits::Up));
        f.SetAction(c.flight);
        f.actionValues[1] = 0.0f;
        ASSERT_TRUE(StepUntilSequence(1));
        const float angle = f.actionValues[1];
        const int16_t spirit = f.spirit;
        int flown = 1;
        while (f.sequenceIndex >= 1 && f.sequenceIndex <= 4 && flown < 40) {
            harness.Step();
            ++flown;
        }
        EXPECT_EQ(flown, c.flies);
        EXPECT_GE(f.sequenceIndex, 5);
        EXPECT_FLOAT_EQ(f.actionValues[1] - angle, c.turn * static_cast<float>(c.flies - 1));
        EXPECT_LE(f.spirit, spirit - c.cost * (c.flies - 2));
    }
}

// A flight that ends (D let go after its shortest flight) on a frame it reaches the floor lands
// on that frame, into the landing 10.
TEST_F(ElbrinMovement, AFlightEndingOnTheFloorLandsOnThatFrame) {
    Elbrin& f = Start();
    dummy->x = 1000.0f;
    f.y = 300.0f;
    f.spirit = 1000;
    f.SetAction(214);
    f.actionValues[1] = -45.0f;  // flying down and forward
    f.actionCounters[1] = -45;
    for (int i = 0; i < 60 && f.actionCounters[3] < 10; ++i)
        harness.Step();
    ASSERT_EQ(f.action, 214);
    ASSERT_EQ(f.actionCounters[3], 10);
    ASSERT_LT(f.vy, 0.0f);
    f.y = f.GetFloorHeight();
    harness.Step();
    EXPECT_EQ(f.action, kActionStandAlt);
    EXPECT_EQ(f.y, f.GetFloorHeight());
}

// The guard-escape dash launches (its two puffs) before the first trail puff of its run; the dash
// raises the trail puff first and launches after it.
TEST_F(ElbrinMovement, TheGuardEscapeDashLaunchesBeforeItsRunsFirstTrailPuff) {
    struct Case {
        int16_t dash;
        bool launchFirst;
    };
    for (const Case& c : {Case{200, false}, Case{223, true}}) {
        SCOPED_TRACE(c.dash);
        Elbrin& f = Start();
        dummy->x = 1240.0f;
        f.x = 100.0f;
        harness.SetInputScript(0, std::vector<InputWord>(200, input_bits::Right));
        f.SetAction(c.dash);
        ASSERT_TRUE(StepUntilSequence(1));
        const auto first = [this](int32_t id) {
            const auto& made = effects.created;
            return std::find_if(made.begin(), made.end(), [id](const auto& e) { return e.id == id; }) -
                   made.begin();
        };
        ASSERT_LT(first(124), static_cast<std::ptrdiff_t>(effects.created.size()));
        ASSERT_LT(first(125), static_cast<std::ptrdiff_t>(effects.created.size()));
        EXPECT_EQ(first(125) < first(124), c.launchFirst);
    }
}

// The wake-up rolls hop 15.5 forward or back, land into their sequence 3 and turn to the
// opponent there; the get-up turns at its frame 8.
TEST_F(ElbrinMovement, TheWakeUpsHopAndTurnToTheOpponent) {
    for (const int16_t wakeUp : {197, 198, 199}) {
        SCOPED_TRACE(wakeUp);
        Elbrin& f = Start();
        f.x = 1000.0f;
        dummy->x = 100.0f;  // behind him, out of the back roll's reach
        f.SetAction(wakeUp);
        if (wakeUp != 199) {
            ASSERT_TRUE(StepUntilSequence(1));
            EXPECT_FLOAT_EQ(f.vx, wakeUp == 197 ? 15.5f : -15.5f);
            EXPECT_GT(f.y, 0.0f);
        }
        for (int i = 0; i < 120 && f.action == wakeUp; ++i)
            harness.Step();
        EXPECT_EQ(f.action, kActionStand);
        EXPECT_EQ(f.direction, -1);
        EXPECT_EQ(f.y, 0.0f);
    }
}

}  // namespace
}  // namespace elbrin_test
