/*
 * Feeds stick and button scripts to a fighter and checks which walk, jump or dash starts, how it
 * ends and what speed it carries over. Script turns pairs of input and frame count into one input
 * word per frame, so a script's size is also its length in frames. The harness plays it from the
 * frame after Restart, and the tests then look at p1. The last test skips the input and calls
 * SetAction directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "fighter/common_action_fixture.h"

namespace {

using namespace input_bits;

const InputWord kD = Button(4);

struct MovementCase {
    const char* name;
    std::vector<InputWord> script;
    int16_t expected;  // the action after the script's last frame
};

}  // namespace

// A double tap needs the empty frame between the two presses to count as two. For the air dash the
// taps fall on frames 12 and 14 of the jump script; with only four empty frames they fall on 6 and
// 8, and the jump simply goes on.
TEST_F(CommonActionFixture, TheStickAndTheMovementCommandsStartTheMovementActions) {
    const MovementCase cases[] = {
        {"walk forward", Script({{Right, 10}}), kActionWalkForward},
        {"walk back", Script({{Left, 10}}), kActionWalkBack},
        {"jump", Script({{Up, 1}}), kActionJumpUp},
        {"jump forward", Script({{Up | Right, 1}}), kActionJumpForward},
        {"high jump with button D", Script({{Up | kD, 1}}), 208},
        {"high jump forward with button D", Script({{Up | Right | kD, 1}}), 209},
        {"high jump back with button D", Script({{Up | Left | kD, 1}}), 210},
        {"high jump by down, then up", Script({{0, 1}, {Down, 2}, {Up, 1}}), 208},
        {"high jump forward by down, then up-forward", Script({{0, 1}, {Down, 2}, {Up | Right, 1}}), 209},
        {"dash by a double tap forward", Script({{Right, 1}, {0, 1}, {Right, 1}}), 200},
        {"back dash by a double tap back", Script({{Left, 1}, {0, 1}, {Left, 1}}), 201},
        {"air dash forward from a jump", Script({{Up, 1}, {0, 10}, {Right, 1}, {0, 1}, {Right, 1}}), 202},
        {"air dash back from a jump", Script({{Up, 1}, {0, 10}, {Left, 1}, {0, 1}, {Left, 1}}), 203},
        {"no air dash while still rising low", Script({{Up, 1}, {0, 4}, {Right, 1}, {0, 1}, {Right, 1}}),
         kActionJumpUp},
    };
    for (const MovementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        harness->SetInputScript(0, c.script);
        harness->Step(static_cast<int>(c.script.size()));
        EXPECT_EQ(p1->action, c.expected);
    }
}

// Here the expected action is the one the fighter settles in, not the one on the script's last
// frame.
TEST_F(CommonActionFixture, EveryJumpAndDashEndsBackOnItsFeet) {
    const MovementCase cases[] = {
        {"jump", Script({{Up, 1}}), kActionStand},
        {"high jump", Script({{Up | kD, 1}}), kActionStandAlt},
        {"dash", Script({{Right, 1}, {0, 1}, {Right, 1}}), kActionStand},
        {"back dash", Script({{Left, 1}, {0, 1}, {Left, 1}}), kActionStand},
        {"air dash", Script({{Up, 1}, {0, 10}, {Right, 1}, {0, 1}, {Right, 1}}), kActionStandAlt},
    };
    for (const MovementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        harness->SetInputScript(0, c.script);
        float highest = 0.0f;
        const bool back = StepUntil([&] {
            highest = std::max(highest, p1->y);
            // The fighter already stands still at the start, so the script must be over before
            // standing counts as being back. The speed check waits for a dash to finish sliding,
            // which it does while already standing.
            return harness->FramesRun() > c.script.size() && p1->action == c.expected && p1->vx == 0.0f;
        });
        EXPECT_TRUE(back) << "stuck in action " << p1->action;
        EXPECT_EQ(p1->y, 0.0f);
        EXPECT_EQ(p1->vy, 0.0f);
        // Chooses the height check by the case's name, so renaming a case can switch it on or off.
        if (std::string(c.name).find("jump") != std::string::npos) {
            EXPECT_GT(highest, 100.0f);
        }
    }
}

TEST_F(CommonActionFixture, AHighJumpClimbsAboveAPlainJump) {
    // Restarts before each measurement, so the two calls below can run in either order.
    auto peak = [&](std::vector<InputWord> script) {
        Restart();
        harness->SetInputScript(0, std::move(script));
        float highest = 0.0f;
        StepUntil([&] {
            highest = std::max(highest, p1->y);
            // Skips the first frames, when the fighter is still on the floor and would count as
            // landed.
            return harness->FramesRun() > 2 && p1->y == 0.0f;
        });
        return highest;
    };
    EXPECT_GT(peak(Script({{Up | kD, 1}})), peak(Script({{Up, 1}})) + 50.0f);
}

TEST_F(CommonActionFixture, ADashsMomentumCarriesIntoStandingAndSlidesOut) {
    harness->SetInputScript(0, Script({{Right, 1}, {0, 1}, {Right, 1}}));
    harness->Step(3);
    ASSERT_EQ(p1->action, 200);
    EXPECT_EQ(p1->dashMomentum, 1);
    ASSERT_TRUE(StepUntil([&] { return p1->action == kActionStand; }));
    EXPECT_EQ(p1->dashMomentum, 1) << "standing keeps the dash's speed";
    EXPECT_GT(p1->vx, 0.0f);
    const float x = p1->x;
    harness->Step();
    EXPECT_GT(p1->x, x);
    // The flag must be cleared by the time the slide has run out, within 40 steps.
    ASSERT_TRUE(StepUntil([&] { return p1->vx == 0.0f; }, 40));
    EXPECT_EQ(p1->dashMomentum, 0);
}

TEST_F(CommonActionFixture, AJumpKeepsADashsSpeedAndOtherwiseStartsStill) {
    for (const bool dashing : {false, true}) {
        SCOPED_TRACE(dashing ? "dashing" : "standing");
        Restart();
        // Sets the flag by hand, without a real dash. The same speed of 6 is then kept or dropped
        // by this flag alone, while the vertical acceleration is cleared either way.
        p1->dashMomentum = dashing ? 1 : 0;
        p1->vx = 6.0f;
        p1->ay = 3.0f;
        p1->SetAction(kActionJumpForward);
        EXPECT_EQ(p1->action, kActionJumpForward);
        EXPECT_EQ(p1->vx, dashing ? 6.0f : 0.0f);
        EXPECT_EQ(p1->ay, 0.0f);
    }
}
