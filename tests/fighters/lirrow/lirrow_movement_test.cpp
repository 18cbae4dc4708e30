// Lirrow's dashes and flight, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "lirrow_fixture.h"
#include "support/fighter_arena.h"

namespace lirrow_test {
namespace {

using LirrowMovement = LirrowFixture;

// The back dash slides 50 back in the one frame after its frame 2 begins, then hops off at -30
// that decays by 10 a frame to -10 in the air.
TEST_F(LirrowMovement, TheBackDashSlidesFiftyInOneFrameThenHopsBack) {
    Lirrow& f = StartVersusDummy();
    f.x = 640.0f;
    f.SetAction(201);
    std::vector<float> moves;
    std::vector<float> airSpeeds;
    for (int frame = 0; frame < 40 && f.action == 201; ++frame) {
        const float before = f.x;
        harness.Step();
        moves.push_back(f.x - before);
        if (f.y > 0.0f)
            airSpeeds.push_back(f.vx);
    }
    ASSERT_GE(moves.size(), 6u);
    const auto slide = std::find(moves.begin(), moves.end(), -50.0f);
    ASSERT_NE(slide, moves.end());
    EXPECT_EQ(*(slide + 1), 0.0f);
    ASSERT_GE(airSpeeds.size(), 3u);
    EXPECT_EQ(airSpeeds[0], -30.0f);
    EXPECT_EQ(airSpeeds[1], -20.0f);
    EXPECT_EQ(airSpeeds[2], -10.0f);
}

// A flight whose spirit has run out ends on that frame: it glides down or turns away.
TEST_F(LirrowMovement, AFlightEndsOnTheFrameItsSpiritIsGone) {
    Lirrow& f = StartVersusDummy();
    std::vector<InputWord> script(harness.FramesRun(), 0);
    script.insert(script.end(), 60, input_bits::Button(4));
    harness.SetInputScript(0, script);
    f.y = 300.0f;
    f.SetAction(214);
    for (int frame = 0; frame < 30 && f.sequenceIndex == 0; ++frame)
        harness.Step();
    harness.Step(12);
    ASSERT_EQ(f.action, 214);
    ASSERT_LE(f.sequenceIndex, 4);
    f.spirit = 0;
    f.spiritDelay = 100;  // no regeneration in between
    harness.Step();
    EXPECT_GE(f.sequenceIndex, 5);
}

// Holding down-forward from a level start turns the flight by one degree a frame (calm weather).
TEST_F(LirrowMovement, TheFlightTurnsTowardTheStickOneDegreeAFrame) {
    Lirrow& f = StartVersusDummy();
    std::vector<InputWord> script(harness.FramesRun(), 0);
    script.insert(script.end(), 60, input_bits::Down | input_bits::Right | input_bits::Button(4));
    harness.SetInputScript(0, script);
    f.y = 400.0f;
    f.SetAction(214);
    for (int frame = 0; frame < 40 && f.sequenceIndex == 0; ++frame)
        harness.Step();
    ASSERT_EQ(f.action, 214);
    const float start = f.actionValues[1];
    harness.Step(5);
    EXPECT_EQ(f.actionValues[1], start - (f.weather == 0 ? 5.0f : 2.5f));
}

// A move that finds no floor under her falls, and the rest of that frame's code runs in the fall:
// its animation has stepped once by the frame's end (skills, spell cards, a system card's look and
// a story action, which falls into the story fall).
TEST_F(LirrowMovement, AMoveThatLosesTheFloorFallsAndStepsTheFallAtOnce) {
    struct Case {
        int16_t move;
        int16_t fall;
    };
    const Case cases[] = {{500, kActionFall}, {505, kActionFall}, {510, kActionFall}, {511, kActionFall},
                          {520, kActionFall}, {540, kActionFall}, {545, kActionFall}, {560, kActionFall},
                          {565, kActionFall}, {570, kActionFall}, {571, kActionFall}, {601, kActionFall},
                          {602, kActionFall}, {608, kActionFall}, {695, kActionFall}, {720, 704}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        Lirrow& f = StartVersusDummy();
        f.SetAction(c.move);
        f.y = 200.0f;
        harness.Step();
        ASSERT_EQ(f.action, c.fall);
        EXPECT_EQ(f.sequenceElapsed, 1);
    }
}

// Her jumps, her fall, her air strikes 306, 308 and 309, her rolls, her high jumps and her air
// dashes go on to their animation step on the frame they land: the landing pose (or the roll's
// sequence 2) has stepped once by that frame's end. The jumps and the air A are played from the
// pad; the others are started where they are met in the air.
TEST_F(LirrowMovement, ALandingStepsItsLandingPoseOnTheFrameSheLands) {
    using test_support::pad::kA;
    using test_support::pad::kForward;
    using test_support::pad::kUp;
    struct Case {
        const char* name;
        std::vector<InputWord> pad;  // played from the stand; empty: the action is started in the air
        int16_t action;
        float height;
        int16_t landsIn;
        int16_t landingSequence;
    };
    const Case cases[] = {
        {"jump up", test_support::Script({{kUp, 3}}), kActionJumpUp, 0.0f, kActionStandAlt, 0},
        {"jump forward", test_support::Script({{kUp | kForward, 3}}), kActionJumpForward, 0.0f, kActionStandAlt, 0},
        {"air A", test_support::Script({{kUp, 3}, {0, 10}, {kA, 2}}), 306, 0.0f, kActionStandAlt, 0},
        {"fall", {}, kActionFall, 200.0f, kActionStandAlt, 0},
        {"air down A", {}, 308, 60.0f, kActionStandAlt, 0},
        {"air up A", {}, 309, 60.0f, kActionStandAlt, 0},
        {"roll forward", {}, int16_t{197}, 0.0f, int16_t{197}, 2},
        {"roll back", {}, int16_t{198}, 0.0f, int16_t{198}, 2},
        {"high jump", {}, 208, 0.0f, kActionStandAlt, 0},
        {"air dash forward", {}, 202, 150.0f, kActionStandAlt, 0},
        {"air dash back", {}, 203, 150.0f, kActionStandAlt, 0},
        {"air guard escape back", {}, 225, 150.0f, kActionStandAlt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lirrow& f = StartVersusDummy();
        dummy->x = 1100.0f;
        if (!c.pad.empty()) {
            std::vector<InputWord> script(harness.FramesRun(), 0);
            script.insert(script.end(), c.pad.begin(), c.pad.end());
            harness.SetInputScript(0, script);
        } else {
            f.y = c.height;
            f.SetAction(c.action);
        }
        bool seen = f.action == c.action;
        bool landed = false;
        for (int frame = 0; frame < 300 && !landed; ++frame) {
            harness.Step();
            seen = seen || f.action == c.action;
            landed = seen && f.action == c.landsIn && f.sequenceIndex == c.landingSequence && f.y == 0.0f &&
                     (c.landsIn != c.action || frame > 0);
        }
        ASSERT_TRUE(seen);
        ASSERT_TRUE(landed);
        EXPECT_EQ(f.sequenceElapsed, 1);
    }
}

}  // namespace
}  // namespace lirrow_test
