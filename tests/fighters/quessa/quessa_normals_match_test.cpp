// Each normal attack hurts the opponent in a match through the battle's own hit resolution and
// the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "quessa_match_fixture.h"

namespace quessa_test {
namespace {

using namespace test_support::pad;

TEST_F(QuessaInAMatch, EachNormalHurtsTheOpponent) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        float distance;
    };
    const std::vector<Case> cases = {
        {"A", Script({{kA, 2}}), 300, 70.0f},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, 70.0f},
        {"B", Script({{kB, 2}}), 400, 260.0f},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}}), 402, 260.0f},
        {"C", Script({{kC, 2}}), 410, 260.0f},
        {"forward C", Script({{kForward, 4}, {kForward | kC, 2}}), 411, 260.0f},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, 260.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.distance));
    }
}

}  // namespace
}  // namespace quessa_test
