// Each skill of Morwick hurts the opponent in a match through the battle's own hit resolution, from
// its motion command and with the skill card that selects its variant: the burst's waves, the rising
// rocks and the quake, the boomerang, the pillars, the orbiting stones and each of their orders, the
// boulder, the beam fan, the pair of stones, the charged burst, the rush, the strikes, the leap; and
// the two that no command starts (the stream 599, the hovering volley 567), from their action.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/morwick/morwick.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace morwick_test {
namespace {

using namespace test_support::pad;

using MorwickSkillsInAMatch = test_support::FighterMatchArena<Morwick>;

TEST_F(MorwickSkillsInAMatch, EachSkillOfTheFirstHalfHurtsTheOpponent) {
    ExpectEachHurts({
        {"214B: the burst", Motion214(kB), 500, {150.0f}},
        {"214C: the far burst", Motion214(kC), 501, {250.0f}},
        {"air 214B with card 100: the burst onto the floor", Motion214(kB), 502, {150.0f, 60.0f, 0.0f, 0}},
        {"air 214C with card 100: the far burst onto the floor", Motion214(kC), 503, {250.0f, 60.0f, 0.0f, 0}},
        {"214B with card 104: the rising rocks", Motion214(kB), 505, {150.0f, 0.0f, 0.0f, 4}},
        {"214C with card 104: the quake 60 frames on", Motion214(kC), 506, {150.0f, 0.0f, 0.0f, 4}},
        {"214B with card 108: the boomerang", Motion214(kB), 510, {300.0f, 0.0f, 0.0f, 8}},
        {"214C with card 108: the rising boomerang", Motion214(kC), 511, {150.0f, 0.0f, 80.0f, 8}},
        {"2N2B: the near pillars", Motion22(kB), 520, {150.0f}},
        {"2N2C: the far pillars", Motion22(kC), 521, {300.0f}},
        {"air 2N2B with card 101: the pillars", Motion22(kB), 522, {150.0f, 60.0f, 0.0f, 1}},
        {"air 2N2C with card 101: the far pillars", Motion22(kC), 523, {300.0f, 60.0f, 0.0f, 1}},
        {"2N2B with card 105: the orbiting stones", Motion22(kB), 525, {80.0f, 0.0f, 0.0f, 5}},
        {"2N2B with card 109: the boulder", Motion22(kB), 530, {120.0f, 0.0f, 0.0f, 9}},
        {"2N2C with card 109: the far boulder", Motion22(kC), 531, {200.0f, 0.0f, 0.0f, 9}},
    });
}

TEST_F(MorwickSkillsInAMatch, EachSkillOfTheSecondHalfHurtsTheOpponent) {
    ExpectEachHurts({
        {"236B: the beam fan", Motion236(kB), 540, {150.0f}},
        {"236C: the tilted beam fan", Motion236(kC), 541, {150.0f}},
        {"air 236B with card 102: the beam fan", Motion236(kB), 542, {150.0f, 40.0f, 0.0f, 2}},
        {"air 236C with card 102: the tilted beam fan", Motion236(kC), 543, {150.0f, 40.0f, 0.0f, 2}},
        {"236B with card 106: the stones", Motion236(kB), 545, {150.0f, 0.0f, 0.0f, 6}},
        {"236C with card 106 held: the stones swing far", Motion236(kC, 60), 546, {380.0f, 0.0f, 0.0f, 6}},
        {"air 236B with card 106: the stones", Motion236(kB), 547, {150.0f, 60.0f, 0.0f, 6}},
        {"air 236C with card 106: the stones swing wider", Motion236(kC), 548, {280.0f, 60.0f, 0.0f, 6}},
        {"236B with card 110: the charged burst", Motion236(kB), 550, {200.0f, 0.0f, 0.0f, 10}},
        {"236C with card 110: the far burst", Motion236(kC), 551, {300.0f, 0.0f, 0.0f, 10}},
        {"623B: the rush", Motion623(kB), 560, {300.0f}},
        {"623C: the long rush", Motion623(kC), 561, {400.0f}},
        {"623B with card 107: the strikes", Motion623(kB), 565, {110.0f, 0.0f, 0.0f, 7}},
        {"623C with card 107: the strikes", Motion623(kC), 566, {110.0f, 0.0f, 0.0f, 7}},
        {"623B with card 111: the leap", Motion623(kB), 570, {100.0f, 0.0f, 0.0f, 11}},
        {"623C with card 111: the high leap", Motion623(kC), 571, {100.0f, 0.0f, 0.0f, 11}},
        {"air 623B with card 111: the leap", Motion623(kB), 572, {100.0f, 40.0f, 0.0f, 11}},
        {"air 623C with card 111: the high leap", Motion623(kC), 573, {100.0f, 40.0f, 0.0f, 11}},
    });
}

// The orders: with her stones out (her summoning run first) 2N2B sends one at the opponent and 2N2C
// spins them all forward, on the ground and from a jump.
TEST_F(MorwickSkillsInAMatch, EachOrderToTheStonesHurtsTheOpponent) {
    struct OrderCase {
        int16_t order;
        InputWord button;
        float height;
    };
    for (const OrderCase& c : {OrderCase{526, kB, 0.0f}, {527, kC, 0.0f}, {528, kB, 60.0f}, {529, kC, 60.0f}}) {
        SCOPED_TRACE(c.order);
        Begin();
        Morwick& m = Side(0);
        m.x = 300.0f;
        Side(1).x = 520.0f;
        m.spirit = 1000;
        m.learnedSkillLevels[5] = 1;
        m.UpdateSkillLevels();
        m.SetAction(525);
        for (int tick = 0; tick < 120 && m.action == 525; ++tick)
            harness->Tick();
        ASSERT_EQ(m.summonCount, 4);
        m.spirit = 1000;
        if (c.height > 0.0f) {
            m.y = c.height;
            m.SetAction(kActionFall);
            harness->Tick();
        }
        std::vector<InputWord> script(harness->FramesRun(), 0);
        for (InputWord word : Motion22(c.button))
            script.push_back(word);
        harness->SetInputScript(0, script);
        bool ordered = false;
        const int16_t orderAction = c.order;
        EXPECT_TRUE(HurtWithin(200, [&] { ordered = ordered || m.action == orderAction; }));
        EXPECT_TRUE(ordered);
    }
}

// The two that no command starts, from their action: the stream of stones 599 and the hovering
// volley 567.
TEST_F(MorwickSkillsInAMatch, TheStreamOfStonesAndTheHoveringVolleyHurtTheOpponent) {
    for (const auto& [id, height] : {std::pair<int16_t, float>{599, 0.0f}, {567, 50.0f}}) {
        SCOPED_TRACE(id);
        Begin();
        Morwick& m = Side(0);
        m.x = 450.0f;
        Side(1).x = id == 599 ? 590.0f : 700.0f;
        m.spirit = 1000;
        if (height > 0.0f) {
            m.y = height;
            m.SetAction(kActionFall);
            harness->Tick();
        }
        m.SetAction(id);
        // The volley keeps the speeds it was started with: held still, it hovers.
        if (id == 567) {
            m.ay = 0.0f;
            m.vy = 0.0f;
        }
        EXPECT_TRUE(HurtWithin(200));
    }
}

}  // namespace
}  // namespace morwick_test
