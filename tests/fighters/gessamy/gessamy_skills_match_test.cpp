// Each of Gessamy's special moves hurts the opponent in a match through the battle's own hit
// resolution and her real objects, its variant chosen by the skill card learnt.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gessamy/gessamy.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gessamy_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

// Plays three scripts one after another as a single input: two motions with a neutral wait between
// them. The first is taken by value, so the appends grow this function's own copy. The caller's
// vector stays as it was, and the same vector may be passed for more than one part without insert
// reading from the vector it is growing.
std::vector<InputWord> Join(std::vector<InputWord> a, const std::vector<InputWord>& b,
                            const std::vector<InputWord>& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

using GessamySkillsInAMatch = test_support::FighterMatchArena<Gessamy>;

// The same motion leads to different actions by the card learnt: 236B is expected to give 500 with
// no card named, 505 with card 104 and 510 with card 108. A row's action and its card number must
// therefore be changed together.
TEST_F(GessamySkillsInAMatch, EachSpecialMoveHurtsTheOpponent) {
    // The placement's fourth number is the card less 100, so 4 stands for card 104; the third is 0
    // wherever a card follows, just to reach it. The held rows pass a frame count to the motion,
    // and 510 is expected whether B is held or not. The pair rows need both motions, since each
    // use places one end and only two ends can join; the 40 neutral frames keep the motions apart.
    ExpectEachHurts({
        {"236B: the pillar 300 ahead", Motion236(kB), 500, {300.0f}},
        {"236C: the pillar 600 ahead", Motion236(kC), 501, {600.0f}},
        {"air 236B", Motion236(kB), 502, {300.0f, 150.0f}},
        {"air 236C", Motion236(kC), 503, {600.0f, 150.0f}},
        {"236B with card 104: the fan", Motion236(kB), 505, {200.0f, 0.0f, 0.0f, 4}},
        {"236C with card 104: the fan after a step", Motion236(kC), 506, {300.0f, 0.0f, 0.0f, 4}},
        {"236B with card 108: the circle", Motion236(kB), 510, {200.0f, 0.0f, 0.0f, 8}},
        {"236B with card 108 held: the larger circle", Motion236(kB, 30), 510, {200.0f, 0.0f, 0.0f, 8}},
        {"236C with card 108", Motion236(kC), 511, {400.0f, 0.0f, 0.0f, 8}},
        {"air 236B with card 108", Motion236(kB), 512, {200.0f, 150.0f, 0.0f, 8}},
        {"air 236C with card 108", Motion236(kC), 513, {400.0f, 150.0f, 0.0f, 8}},
        {"623B: the rising spin", Motion6236(kB), 520, {80.0f}},
        {"623C: the spinning dash", Motion6236(kC), 521, {150.0f}},
        {"623B with card 105: the ball", Motion6236(kB), 525, {300.0f, 0.0f, 0.0f, 5}},
        {"623C with card 105 held: thrown upward", Motion6236(kC, 40), 526, {90.0f, 0.0f, 0.0f, 5}},
        {"air 623B with card 105", Motion6236(kB), 527, {300.0f, 150.0f, 0.0f, 5}},
        {"air 623C with card 105", Motion6236(kC), 528, {300.0f, 150.0f, 0.0f, 5}},
        {"623B with card 109: the beam", Motion6236(kB), 530, {300.0f, 0.0f, 0.0f, 9}},
        {"623C with card 109", Motion6236(kC), 531, {300.0f, 0.0f, 0.0f, 9}},
        {"214B: the gap", Motion214(kB), 540, {70.0f}},
        {"214C: the gap that lets shots out", Motion214(kC), 541, {70.0f}},
        {"air 214B with card 102", Motion214(kB), 542, {70.0f, 120.0f, 0.0f, 2}},
        {"214B twice with card 106: the pair joins",
         Join(Motion214(kB), Script({{0, 40}}), Motion214(kB)),
         545,
         {70.0f, 0.0f, 0.0f, 6}},
        {"214C twice with card 106",
         Join(Motion214(kC), Script({{0, 40}}), Motion214(kC)),
         546,
         {365.0f, 0.0f, 0.0f, 6}},
        {"421B: out of a gap ahead", Motion421(kB), 560, {300.0f}},
        {"421C: the drop", Motion421(kC), 561, {60.0f}},
        {"air 421B", Motion421(kB), 562, {300.0f, 150.0f}},
        {"air 421C", Motion421(kC), 563, {60.0f, 150.0f}},
        {"421B with card 107: the burrow", Motion421(kB), 565, {60.0f, 0.0f, 0.0f, 7}},
        {"421C with card 107: up under the opponent", Motion421(kC), 566, {300.0f, 0.0f, 0.0f, 7}},
    });
}

}  // namespace
}  // namespace gessamy_test
