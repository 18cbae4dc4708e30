// Each of Nimbel's 236 and 623 skills hurts the opponent in a match through the battle's own hit
// resolution and the real strikers, its variant chosen by the skill card learnt.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/nimbel/nimbel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace nimbel_test {
namespace {

using test_support::Script;

constexpr InputWord kB = input_bits::Button(2);
constexpr InputWord kC = input_bits::Button(3);
constexpr InputWord kDown = input_bits::Down;
constexpr InputWord kForward = input_bits::Right;

std::vector<InputWord> Motion236(InputWord button, int hold = 2) {
    return Script({{kDown, 2}, {kDown | kForward, 2}, {kForward | button, hold}});
}
std::vector<InputWord> Motion623(InputWord button, int hold = 2) {
    return Script({{kForward, 2}, {kDown, 2}, {kDown | kForward, 2}, {kForward | button, hold}});
}

using NimbelSkillsInAMatch = test_support::FighterMatchArena<Nimbel>;

TEST_F(NimbelSkillsInAMatch, EachSkillHurtsTheOpponent) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
    };
    const std::vector<Case> cases = {
        {"236B", Motion236(kB), 500, {200.0f}},
        {"236C", Motion236(kC), 501, {200.0f}},
        {"236B second", Motion236(kB), 505, {80.0f, 0.0f, 0.0f, 4}},
        {"air 236B second", Motion236(kB), 507, {200.0f, 40.0f, 0.0f, 4}},
        {"air 236C second", Motion236(kC), 508, {200.0f, 150.0f, 0.0f, 4}},
        {"236B third", Motion236(kB), 510, {120.0f, 0.0f, 0.0f, 8}},
        {"236C third", Motion236(kC), 511, {120.0f, 0.0f, 0.0f, 8}},
        {"air 236B third", Motion236(kB), 512, {120.0f, 40.0f, 0.0f, 8}},
        {"623B", Motion623(kB), 520, {120.0f}},
        {"623C", Motion623(kC), 521, {240.0f}},
        {"623B held", Motion623(kB, 30), 520, {120.0f}},
        {"air 623B", Motion623(kB), 522, {200.0f, 150.0f}},
        {"623B second", Motion623(kB), 525, {480.0f, 0.0f, 0.0f, 5}},
        {"623C second held", Motion623(kC, 30), 526, {680.0f, 0.0f, 0.0f, 5}},
        {"623B third", Motion623(kB), 530, {200.0f, 0.0f, 0.0f, 9}},
        {"623C third", Motion623(kC), 531, {200.0f, 0.0f, 0.0f, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting));
    }
}

}  // namespace
}  // namespace nimbel_test
