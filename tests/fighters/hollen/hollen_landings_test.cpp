// Hollen's moves that land into a landing sequence of their own run on in the frame she lands: the
// landing sequence takes its first animation step in that frame, as in every later one, where it
// used to stand still for a frame. Only her ring normals' landing ends its frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "hollen_fixture.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace hollen_test {
namespace {

using test_support::Script;

using HollenLandingsInAMatch = test_support::FighterMatchArena<Hollen>;

struct LandingRun {
    const char* what;
    std::vector<InputWord> input;  // what player 1 enters (empty: a card is played)
    int16_t card;                  // the spell card played, or the skill card 100 + card learnt (-1: none)
    int16_t action;
    int16_t landing;  // the landing sequence
    float height;     // where she falls from (0: she starts it on the floor)
};

// Ticks (at most 400) until she is first seen in the landing sequence of the move; the frames that
// sequence has run then, on the floor; -1 when she left the move or never landed in it.
int32_t FramesRunInTheLandingTick(const std::function<void()>& tick, const Hollen& h, int16_t action, int16_t landing) {
    bool started = h.action == action;
    for (int i = 0; i < 400; ++i) {
        tick();
        started = started || h.action == action;
        if (started && h.action != action)
            return -1;
        if (started && h.sequenceIndex == landing)
            return h.y == h.GetFloorHeight() ? h.sequenceElapsed : -1;
    }
    return -1;
}

TEST_F(HollenLandingsInAMatch, AMovesLandingSequenceStepsInTheFrameSheLands) {
    using test_support::pad::kB;
    using test_support::pad::kBack;
    using test_support::pad::kC;
    using test_support::pad::kDown;
    using test_support::pad::kForward;
    using test_support::pad::Motion214;
    using test_support::pad::Motion22;
    using test_support::pad::Motion236;
    using test_support::pad::Motion623;
    const std::vector<LandingRun> runs = {
        {"back dash 201", Script({{kBack, 2}, {0, 2}, {kBack, 4}}), -1, 201, 3, 0.0f},
        {"back C 413", Script({{kBack, 2}, {kBack | kC, 2}}), -1, 413, 3, 0.0f},
        {"air C 414", Script({{kC, 2}}), -1, 414, 2, 20.0f},
        {"air forward C 415", Script({{kForward, 2}, {kForward | kC, 2}}), -1, 415, 3, 20.0f},
        {"air down C 416", Script({{kDown, 2}, {kDown | kC, 2}}), -1, 416, 3, 60.0f},
        {"air 236B with card 108", Motion236(kB, 30), 8, 512, 3, 40.0f},
        {"air 2N2B with card 105", Motion22(kB), 5, 527, 1, 40.0f},
        {"air 623B", Motion623(kB), -1, 542, 4, 150.0f},
        {"air 214B", Motion214(kB), -1, 562, 3, 150.0f},
        {"card 201 in the air: 651", {}, 201, 651, 6, 150.0f},
        {"card 205: 605", {}, 205, 605, 3, 0.0f},
        {"card 211: 611", {}, 211, 611, 3, 0.0f},
    };
    for (const LandingRun& r : runs) {
        SCOPED_TRACE(r.what);
        Begin();
        Hollen& h = Side(0);
        h.spirit = 1000;
        if (r.input.empty()) {
            PlayCard(r.card, 300.0f, 700.0f, r.height);
        } else {
            h.x = 300.0f;
            Side(1).x = 1000.0f;
            if (r.card >= 0) {
                h.learnedSkillLevels[r.card] = 1;
                h.UpdateSkillLevels();
            }
            if (r.height > 0.0f) {
                h.y = r.height;
                h.SetAction(kActionFall);
            }
            std::vector<InputWord> script(harness->FramesRun(), 0);
            script.insert(script.end(), r.input.begin(), r.input.end());
            harness->SetInputScript(0, script);
        }
        EXPECT_EQ(FramesRunInTheLandingTick([this] { harness->Tick(); }, h, r.action, r.landing), 1);
    }
}

using HollenLandings = HollenFixture;

// The moves no input of hers starts (the drop 310, the story leaps, the scenario's leaps 780) and
// the moves whose landing comes only from a fall she is already in (the pillar chain 505 from the
// floor and the hop of card 213's 613 leave their air part by the chain before they come down), set
// in their air sequence as she falls.
TEST_F(HollenLandings, HerDropsAndStoryLeapsStepInTheFrameSheLands) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;  // where it is set
        int16_t landing;
    };
    const Case cases[] = {
        {"the drop 310", 310, 0, 2},
        {"the pillar chain 505", 505, 2, 3},
        {"card 213's hop 613", 613, 1, 2},
        {"the air stream 658", 658, 4, 5},
        {"the guard escape's back step 224", 224, 1, 3},
        {"the fan 711 falling", 711, 7, 9},
        {"the rain 721 falling", 721, 7, 9},
        {"the scenario leap 780", 780, 1, 4},
        {"the scenario's second leap 780", 780, 7, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hollen& h = Start();
        h.y = 40.0f;
        h.SetActionSequence(c.action, c.sequence);
        h.vy = -2.0f;
        h.ay = 0.5f;
        EXPECT_EQ(FramesRunInTheLandingTick([this] { harness.Step(); }, h, c.action, c.landing), 1);
    }
}

// The scenario's code 313 starts the leap 780 from the floor: it lands into its sequence 4 and
// steps it in that frame.
TEST_F(HollenLandings, TheScenarioLeapFromItsCodeStepsInTheFrameSheLands) {
    Hollen& h = Start();
    ASSERT_FALSE(h.HandleCharacterScenarioCommand(313));
    ASSERT_EQ(h.action, 780);
    EXPECT_EQ(FramesRunInTheLandingTick([this] { harness.Step(); }, h, 780, 4), 1);
}

}  // namespace
}  // namespace hollen_test
