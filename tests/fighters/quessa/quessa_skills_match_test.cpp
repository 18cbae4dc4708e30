// Each of Quessa's skills, entered as its motion in a match, hurts the opponent through the
// battle's own hit resolution and the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "quessa_match_fixture.h"

namespace quessa_test {
namespace {

using namespace test_support::pad;

TEST_F(QuessaInAMatch, EachSkillHurtsTheOpponent) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        float distance;
        // The card's number less 100, so card 104 is 4; -1 in the rows whose label names no card.
        int learnedCard;
        // Rows that leave this out get 0; only the canister, which bursts above, gives a height.
        float targetHeight = 0.0f;
    };
    // The same motion and button can lead to different actions depending on the learned card: 623
    // B is 520 without one and 530 with card 109.
    const std::vector<Case> cases = {
        {"214 B, card 104: the burst cannon", Motion214(kB), 505, 300.0f, 4},
        {"214 C, card 108: the dive", Motion214(kC), 511, 250.0f, 8},
        {"623 B: the rising sparks", Motion623(kB), 520, 70.0f, -1},
        {"623 C, card 105: the rising glow", Motion623(kC), 526, 70.0f, 5},
        {"623 B, card 109: the canister bursts above", Motion623(kB), 530, 100.0f, 9, 380.0f},
        {"22 B: the bottle", Motion22(kB), 540, 120.0f, -1},
        {"22 C, card 106: the pillar flask", Motion22(kC), 546, 400.0f, 6},
        {"22 B, card 110: the fused bomb bounces off and bursts", Motion22(kB), 550, 490.0f, 10},
        {"236 B: the curving orbs", Motion236(kB), 560, 300.0f, -1},
        {"236 C, card 107: the great beam", Motion236(kC), 566, 300.0f, 7},
        {"236 B, card 111: the blade ball", Motion236(kB), 570, 300.0f, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        // Set on every pass, zeros included, so the canister's 380 does not carry over to the
        // bottle's row.
        targetHeight = c.targetHeight;
        // An expectation rather than an assertion, so one failing skill still lets the later rows
        // run.
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.distance, 400, c.learnedCard));
    }
}

}  // namespace
}  // namespace quessa_test
