// Clovan's air moves in a match, started by the pad or played from the hand (the air forward A 307
// and the air dash strike 409 from their action): a landing ends nothing
// unless the move says so. The frame she lands in goes on to the animation step, so the landing 10
// (or the move's own landing sequence) has run one tick when that frame is over; only the air A 306
// ends its frame with its landing.
#include <gtest/gtest.h>

#include <vector>

#include "clovan_fixture.h"
#include "fighters/clovan/clovan.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace clovan_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct ClovanLandingsInAMatch : test_support::FighterMatchArena<Clovan> {};

TEST_F(ClovanLandingsInAMatch, ALandingGoesOnIntoTheLandingsFirstTickUnlessTheMoveStopsThere) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;  // empty: the card, played from the hand
        int16_t card;
        int16_t action;
        int16_t landing;
        float height;
        int32_t elapsed;  // the landing's count at the end of the landing frame
    };
    const std::vector<Case> cases = {
        {"air A: its landing ends the frame", Script({{kA, 2}}), 0, 306, kIntoTheLanding, 70.0f, 0},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 0, 308, kIntoTheLanding, 70.0f, 1},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 0, 309, kIntoTheLanding, 40.0f, 1},
        {"air B", Script({{kB, 2}}), 0, 404, 2, 15.0f, 1},
        {"air C", Script({{kC, 2}}), 0, 414, 2, 15.0f, 1},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 0, 418, 2, 0.0f, 1},
        {"card 200 in the air", {}, 200, 650, 1, 25.0f, 1},
        {"card 211 in the air", {}, 211, 661, 1, 25.0f, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Begin();
        Clovan& c = Side(0);
        c.spirit = 1000;
        if (k.input.empty()) {
            PlayCard(k.card, 400.0f, 600.0f, k.height);
        } else {
            c.x = 400.0f;
            Side(1).x = 1000.0f;
            if (k.height > 0.0f) {
                c.y = k.height;
                c.SetAction(kActionFall);
            }
            Enter(k.input);
        }
        if (!TickUntilAction(k.action)) {
            ADD_FAILURE() << "the move did not start";
            continue;
        }
        if (!TickIntoLanding(k.action, k.landing)) {
            ADD_FAILURE() << "she lands during the move: she is in " << c.action << ", sequence " << c.sequenceIndex;
            continue;
        }
        EXPECT_FLOAT_EQ(c.y, c.GetFloorHeight());
        EXPECT_EQ(c.sequenceElapsed, k.elapsed) << "the landing frame took its animation step (or not)";
    }
}

using ClovanLandings = ClovanFixture;

// The air forward A 307 and the air dash strike 409 land into the landing 10, which has taken its
// first step when the landing frame ends.
TEST_F(ClovanLandings, TheAirForwardAAndTheAirDashStrikeGoOnIntoTheLanding) {
    for (const int16_t action : {307, 409}) {
        SCOPED_TRACE(action);
        Clovan& c = Start();
        c.x = 400.0f;
        c.y = 10.0f;
        c.SetAction(action);
        c.vy = -6.0f;
        c.ay = 0.0f;
        for (int frames = 0; frames < 100 && c.action == action; ++frames)
            harness.Step();
        ASSERT_EQ(c.action, kActionStandAlt);
        EXPECT_FLOAT_EQ(c.y, c.GetFloorHeight());
        EXPECT_EQ(c.sequenceElapsed, 1) << "the landing frame took its animation step";
    }
}

}  // namespace
}  // namespace clovan_test
