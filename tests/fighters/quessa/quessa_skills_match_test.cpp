// Each of Quessa's skills, entered as its motion in a match, hurts the opponent through the
// battle's own hit resolution and the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "quessa_match_fixture.h"

namespace quessa_test {
namespace {

constexpr InputWord kB = input_bits::Button(2);
constexpr InputWord kC = input_bits::Button(3);
constexpr InputWord kDown = input_bits::Down;
constexpr InputWord kForward = input_bits::Right;  // player 1 faces right
constexpr InputWord kBack = input_bits::Left;

std::vector<InputWord> QuarterForward(InputWord button) {
    return Script({{kDown, 2}, {kDown | kForward, 2}, {kForward | button, 2}});
}
std::vector<InputWord> QuarterBack(InputWord button) {
    return Script({{kDown, 2}, {kDown | kBack, 2}, {kBack | button, 2}});
}
std::vector<InputWord> Rising(InputWord button) {
    return Script({{kForward, 2}, {kDown, 2}, {kDown | kForward | button, 2}});
}
std::vector<InputWord> DownDown(InputWord button) {
    return Script({{kDown, 2}, {0, 2}, {kDown | button, 2}});
}

TEST_F(QuessaInAMatch, EachSkillHurtsTheOpponent) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        float distance;
        int learnedCard;
        float targetHeight = 0.0f;
    };
    const std::vector<Case> cases = {
        {"214 B, card 104: the burst cannon", QuarterBack(kB), 505, 300.0f, 4},
        {"214 C, card 108: the dive", QuarterBack(kC), 511, 250.0f, 8},
        {"623 B: the rising sparks", Rising(kB), 520, 70.0f, -1},
        {"623 C, card 105: the rising glow", Rising(kC), 526, 70.0f, 5},
        {"623 B, card 109: the canister bursts above", Rising(kB), 530, 100.0f, 9, 380.0f},
        {"22 B: the bottle", DownDown(kB), 540, 120.0f, -1},
        {"22 C, card 106: the pillar flask", DownDown(kC), 546, 400.0f, 6},
        {"22 B, card 110: the fused bomb bounces off and bursts", DownDown(kB), 550, 490.0f, 10},
        {"236 B: the curving orbs", QuarterForward(kB), 560, 300.0f, -1},
        {"236 C, card 107: the great beam", QuarterForward(kC), 566, 300.0f, 7},
        {"236 B, card 111: the blade ball", QuarterForward(kB), 570, 300.0f, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        targetHeight = c.targetHeight;
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.distance, 400, c.learnedCard));
    }
}

}  // namespace
}  // namespace quessa_test
