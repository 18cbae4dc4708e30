// Morwick's air moves in a match, started by the pad (and the drop 310 and the air dash attack 409
// from their action): a landing ends nothing. The frame she lands in goes on to the animation step,
// so the landing 10 (or the move's own landing sequence) has run one tick when that frame is over.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/morwick/morwick.h"
#include "morwick_fixture.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace morwick_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct MorwickLandingsInAMatch : test_support::FighterMatchArena<Morwick> {};

TEST_F(MorwickLandingsInAMatch, ALandingGoesOnIntoTheLandingsFirstTick) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        int16_t landing;
        float height;
        int8_t card;  // a skill card 100 + card learnt at level 1 (-1: none)
    };
    const std::vector<Case> cases = {
        {"air A", Script({{kA, 2}}), 306, kIntoTheLanding, 70.0f, -1},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, kIntoTheLanding, 15.0f, -1},
        {"air down A: the dive", Script({{kDown, 2}, {kDown | kA, 2}}), 308, 2, 120.0f, -1},
        {"air B", Script({{kB, 2}}), 404, 2, 15.0f, -1},
        {"air forward B held", Script({{kForward, 2}, {kForward | kB, 30}}), 405, 2, 15.0f, -1},
        {"air C", Script({{kC, 2}}), 414, 4, 40.0f, -1},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, 1, 40.0f, -1},
        {"air 214B with card 100", Motion214(kB), 502, 1, 60.0f, 0},
        {"air 2N2B with card 101", Motion22(kB), 522, 1, 60.0f, 1},
        {"air 236B with card 102", Motion236(kB), 542, 5, 40.0f, 2},
        {"air 236B with card 106", Motion236(kB), 547, 4, 60.0f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Morwick& m = Side(0);
        m.spirit = 1000;
        if (c.card >= 0) {
            m.learnedSkillLevels[c.card] = 1;
            m.UpdateSkillLevels();
        }
        m.x = 400.0f;
        Side(1).x = 1000.0f;
        m.y = c.height;
        m.SetAction(kActionFall);
        Enter(c.input);
        if (!TickUntilAction(c.action)) {
            ADD_FAILURE() << "the move did not start";
            continue;
        }
        if (!TickIntoLanding(c.action, c.landing)) {
            ADD_FAILURE() << "she lands during the move: she is in " << m.action << ", sequence " << m.sequenceIndex;
            continue;
        }
        EXPECT_FLOAT_EQ(m.y, m.GetFloorHeight());
        EXPECT_EQ(m.sequenceElapsed, 1) << "the landing frame took its animation step";
    }
}

using MorwickLandings = MorwickFixture;

// The drop 310 lands into its sequence 2 and slides on in that frame (its speed down by 0.5); the
// air dash attack 409 lands into the landing 10. Each has taken its landing's first step.
TEST_F(MorwickLandings, TheDropAndTheAirDashAttackGoOnInTheirLandingFrame) {
    struct Case {
        int16_t action;
        int16_t landedAction;
        int16_t landedSequence;
        float vxAfter;
    };
    const Case cases[] = {{310, 310, 2, 4.5f}, {409, kActionStandAlt, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Morwick& m = Start();
        m.x = 400.0f;
        m.y = 30.0f;
        m.SetAction(c.action);
        m.vx = 5.0f;
        m.vy = -6.0f;
        m.ay = 0.0f;
        const auto landed = [&] { return m.action == c.landedAction && m.sequenceIndex == c.landedSequence; };
        for (int frames = 0; frames < 100 && m.action == c.action && !landed(); ++frames)
            harness.Step();
        ASSERT_EQ(m.action, c.landedAction);
        ASSERT_EQ(m.sequenceIndex, c.landedSequence);
        EXPECT_FLOAT_EQ(m.y, m.GetFloorHeight());
        EXPECT_FLOAT_EQ(m.vx, c.vxAfter);
        EXPECT_EQ(m.sequenceElapsed, 1) << "the landing frame took its animation step";
    }
}

}  // namespace
}  // namespace morwick_test
