// Each of Elbrin's skills of the four move slots hurts the opponent in a match, started by its
// motion (its card learnt where the move needs one), through the battle's own hit resolution and
// his real objects, at every level of its skill card; and the shots of his B and C normals.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/elbrin/elbrin.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace elbrin_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using ElbrinSkillsInAMatch = test_support::FighterMatchArena<Elbrin>;

struct Case {
    const char* what;
    std::vector<InputWord> input;
    int16_t action;
    int8_t index;  // the skill index whose level the case sets (-1: none)
    float distance;
    float height = 0.0f;  // Elbrin's, 0 on the floor
};

TEST_F(ElbrinSkillsInAMatch, EachSkillHurtsTheOpponentAtEveryLevelOfItsCard) {
    const Case cases[] = {
        {"236B: the volley", Motion236(kB), 500, 0, 300.0f},
        {"236C held: the long volley", Motion236(kC, 40), 501, 0, 300.0f},
        {"air 236B: the volley", Motion236(kB), 502, 0, 400.0f, 60.0f},
        {"236B with card 104: the floor burst", Motion236(kB), 505, 4, 150.0f},
        {"236C with card 104: the later floor burst", Motion236(kC), 506, 4, 150.0f},
        {"236B with card 108: the triple shot", Motion236(kB), 510, 8, 250.0f},
        {"air 236B with card 108", Motion236(kB), 512, 8, 250.0f, 60.0f},
        {"214B: the sliding charge", Motion214(kB, 40), 520, 1, 250.0f},
        {"214B with card 105: the dash strike", Motion214(kB), 525, 5, 250.0f},
        {"214C with card 105: the long dash strike", Motion214(kC), 526, 5, 350.0f},
        {"214B with card 109: the rising dive", Motion214(kB), 530, 9, 220.0f},
        {"214C with card 109: the higher dive", Motion214(kC), 531, 9, 300.0f},
        {"2N2B: the held field", Motion22(kB), 540, 2, 250.0f},
        {"2N2B with card 106: the fan volley", Motion22(kB), 545, 6, 200.0f},
        {"2N2C with card 106: the low fan volley", Motion22(kC), 546, 6, 200.0f},
        {"2N2B with card 110: the counter burst", Motion22(kB), 550, 10, 150.0f},
        {"623B: the orbit ring", Motion623(kB), 560, 3, 150.0f},
        {"623C: the wide orbit ring", Motion623(kC), 561, 3, 200.0f},
        {"623B with card 107: the rising scatter", Motion623(kB), 565, 7, 150.0f},
        {"623B with card 111: the armoured leap", Motion623(kB), 570, 11, 250.0f},
        {"623C with card 111: the high leap", Motion623(kC), 571, 11, 150.0f},
    };
    for (const Case& c : cases) {
        // The variants need their cards: learnt at level 1 at least.
        const int8_t lowest = c.index >= 4 ? 1 : 0;
        for (int8_t level = lowest; level <= 4; ++level) {
            SCOPED_TRACE(testing::Message() << c.what << ", level " << int{level});
            Begin();
            Elbrin& attacker = Side(0);
            Elbrin& target = Side(1);
            attacker.learnedSkillLevels[c.index] = level;
            attacker.UpdateSkillLevels();
            attacker.x = 400.0f;
            target.x = 400.0f + c.distance;
            attacker.spirit = 1000;
            if (c.height > 0.0f) {
                attacker.y = c.height;
                attacker.SetAction(kActionFall);
            }
            std::vector<InputWord> script(harness->FramesRun(), 0);
            script.insert(script.end(), c.input.begin(), c.input.end());
            harness->SetInputScript(0, script);
            bool started = false;
            EXPECT_TRUE(HurtWithin(400, [&] { started = started || attacker.action == c.action; }));
            EXPECT_TRUE(started);
        }
    }
}

// The shots of his B and C normals hurt through their bullets, emitters and balls.
TEST_F(ElbrinSkillsInAMatch, EachShotOfHisNormalsHurtsTheOpponent) {
    ExpectEachHurts({
        {"B", Script({{kB, 2}}), 400, {250.0f}},
        {"B held: the full volley", Script({{kB, 80}}), 400, {250.0f}},
        {"forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {250.0f}},
        {"C", Script({{kC, 2}}), 410, {150.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {250.0f}},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {200.0f}},
    });
}

}  // namespace
}  // namespace elbrin_test
