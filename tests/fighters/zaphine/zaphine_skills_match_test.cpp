// Each special move, started by its motion through the real command recognizer, hurts the
// opponent in a match through the battle's own hit resolution and the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "zaphine_match_fixture.h"

namespace zaphine_test {
namespace {

using namespace test_support::pad;

using ZaphineSkillsInAMatch = ZaphineInAMatch;

TEST_F(ZaphineSkillsInAMatch, EachSpecialMoveHurtsTheOpponent) {
    ExpectEachHurts({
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
    });
}

}  // namespace
}  // namespace zaphine_test
