// Drummel's air moves that land run on in the frame he lands: the landing sequence of their own, or
// the landing 10 of the air attacks, takes its first animation step in that frame, as in every
// later one, where it used to stand still for a frame. His spell cards' landings still end their
// frame.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/drummel/drummel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace drummel_test {
namespace {

using test_support::Script;

using DrummelLandingsInAMatch = test_support::FighterMatchArena<Drummel>;

struct LandingCase {
    const char* what;
    std::vector<InputWord> input;
    int16_t action;
    int16_t landing;   // the landing sequence (kIntoTheLanding: the landing 10)
    float height;      // where he falls from (0: he starts it on the floor)
    int8_t card = -1;  // the skill card 100 + card learnt at level 1 (-1: none)
    bool set = false;  // no input of his starts it: it is set as he falls at 2 a frame
};

constexpr int16_t kIntoTheLanding = DrummelLandingsInAMatch::kIntoTheLanding;

// Player 1 (opponent far out of reach) plays the case; the frames his landing sequence (or the
// landing 10) has run in the tick he is first seen in it, on the floor, straight out of the move;
// -1 when he never landed in it.
int32_t FramesRunInTheLandingTick(DrummelLandingsInAMatch& arena, const LandingCase& c) {
    Drummel& d = arena.Side(0);
    arena.Side(1).x = 1100.0f;
    d.x = 300.0f;
    d.spirit = 1000;
    if (c.card >= 0) {
        d.learnedSkillLevels[c.card] = 1;
        d.UpdateSkillLevels();
    }
    if (c.height > 0.0f) {
        d.y = c.height;
        d.SetAction(c.set ? c.action : kActionFall);
        if (c.set)
            d.vy = -2.0f;
    }

    std::vector<InputWord> script(arena.harness->FramesRun(), 0);
    script.insert(script.end(), c.input.begin(), c.input.end());
    arena.harness->SetInputScript(0, script);
    bool started = false;
    for (int tick = 0; tick < 400; ++tick) {
        arena.harness->Tick();
        started = started || d.action == c.action;
        if (started && c.landing == kIntoTheLanding && d.action == kActionStandAlt)
            return d.y == d.GetFloorHeight() ? d.sequenceElapsed : -1;
        if (started && d.action != c.action)
            return -1;
        if (started && d.sequenceIndex == c.landing)
            return d.y == d.GetFloorHeight() ? d.sequenceElapsed : -1;
    }
    return -1;
}

TEST_F(DrummelLandingsInAMatch, AnAirMovesLandingSequenceStepsInTheFrameHeLands) {
    using test_support::pad::kA;
    using test_support::pad::kB;
    using test_support::pad::kBack;
    using test_support::pad::kC;
    using test_support::pad::kDown;
    using test_support::pad::kForward;
    using test_support::pad::kUp;
    using test_support::pad::Motion214;
    using test_support::pad::Motion22;
    using test_support::pad::Motion236;
    const std::vector<LandingCase> cases = {
        {"back dash 201", Script({{kBack, 2}, {0, 2}, {kBack, 4}}), 201, 3, 0.0f},
        {"the drop 310", {}, 310, 2, 200.0f, -1, true},
        {"air A 306", Script({{kA, 2}}), 306, kIntoTheLanding, 25.0f},
        {"air forward A 307", Script({{kForward, 2}, {kForward | kA, 2}}), 307, 3, 40.0f},
        {"air down A 308", Script({{kDown, 2}, {kDown | kA, 2}}), 308, kIntoTheLanding, 40.0f},
        {"air up A 309", Script({{kUp, 2}, {kUp | kA, 2}}), 309, kIntoTheLanding, 10.0f},
        {"the air dash B 409, set as he falls", {}, 409, kIntoTheLanding, 20.0f, -1, true},
        {"air B 404", Script({{kB, 2}}), 404, 3, 25.0f},
        {"air forward B 405", Script({{kForward, 2}, {kForward | kB, 2}}), 405, 3, 15.0f},
        {"air C 414", Script({{kC, 2}}), 414, 2, 25.0f},
        {"air forward C 415", Script({{kForward, 2}, {kForward | kC, 2}}), 415, 3, 40.0f},
        {"dash B 408", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, 3, 0.0f},
        {"dash C 418", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, 3, 0.0f},
        {"air charged shot 522", Motion236(kB), 522, 9, 20.0f},
        {"the hop back 547, set as he falls", {}, 547, 2, 20.0f, -1, true},
        {"air spread shot 553", Motion22(kC), 553, 3, 30.0f, 10},
        {"air star ring 567", Motion214(kB), 567, 3, 150.0f, 7},
        {"air hand orb 572", Motion214(kB), 572, 4, 150.0f, 11},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        EXPECT_EQ(FramesRunInTheLandingTick(*this, c), 1);
    }
}

}  // namespace
}  // namespace drummel_test
