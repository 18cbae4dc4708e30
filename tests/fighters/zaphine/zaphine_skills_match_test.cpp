// Each special move, started by its motion through the real command recognizer, hurts the
// opponent in a match through the battle's own hit resolution and the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "zaphine_match_fixture.h"

namespace zaphine_test {
namespace {

using test_support::Script;

constexpr InputWord kB = input_bits::Button(2);
constexpr InputWord kC = input_bits::Button(3);
constexpr InputWord kDown = input_bits::Down;
constexpr InputWord kForward = input_bits::Right;
constexpr InputWord kBack = input_bits::Left;

std::vector<InputWord> Motion236(InputWord button) {
    return Script({{kDown, 2}, {kDown | kForward, 2}, {kForward | button, 2}});
}
std::vector<InputWord> Motion214(InputWord button) {
    return Script({{kDown, 2}, {kDown | kBack, 2}, {kBack | button, 2}});
}
std::vector<InputWord> Motion623(InputWord button) {
    return Script({{kForward, 2}, {kDown, 2}, {kDown | kForward | button, 2}});
}
std::vector<InputWord> Motion22(InputWord button) {
    return Script({{kDown, 2}, {0, 2}, {kDown | button, 2}});
}

using ZaphineSkillsInAMatch = ZaphineInAMatch;

TEST_F(ZaphineSkillsInAMatch, EachSpecialMoveHurtsTheOpponent) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
    };
    const std::vector<Case> cases = {
        {"jumping dash", Motion236(kB), 500, {150.0f}},
        {"jumping dash twice", Motion236(kC), 501, {150.0f}},
        {"rush", Motion236(kB), 505, {120.0f, 0.0f, 0.0f, 4}},
        {"turning dash", Motion236(kC), 511, {150.0f, 0.0f, 0.0f, 8}},
        {"ring shot", Motion214(kB), 520, {250.0f}},
        {"held claw", Motion214(kB), 525, {150.0f, 0.0f, 0.0f, 5}},
        {"thrown claw", Motion214(kC), 526, {200.0f, 0.0f, 0.0f, 5}},
        {"lances", Motion214(kB), 530, {150.0f, 0.0f, 0.0f, 9}},
        {"rising claw", Motion623(kB), 540, {60.0f}},
        {"pillar", Motion623(kB), 545, {170.0f, 0.0f, 330.0f, 6}},
        {"draining grab", Motion623(kB), 550, {80.0f, 0.0f, 0.0f, 10}},
        {"diving kick", Motion22(kB), 560, {250.0f}},
        {"leap and stomp", Motion22(kB), 565, {150.0f, 0.0f, 0.0f, 7}},
        {"hop and double shot", Motion22(kB), 570, {160.0f, 0.0f, 0.0f, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting));
    }
}

}  // namespace
}  // namespace zaphine_test
