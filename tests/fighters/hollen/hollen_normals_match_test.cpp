// Each normal hurts the opponent in a match through the battle's own hit resolution, the B and C
// normals through their objects.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/hollen/hollen.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace hollen_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using HollenInAMatch = test_support::FighterMatchArena<Hollen>;

// Position is part of each case, because the same input can lead to different actions. One
// two-frame tap of A is expected to give 300 at a distance of 70, 301 at 150, and the air normal
// 306 when the row also gives a height of 70. Changing a distance can therefore select another
// normal as well as make the strike miss.
TEST_F(HollenInAMatch, EachMeleeNormalHurtsTheOpponent) {
    // Script entries pair an input with its length in frames. Directions come before the button
    // and stay held with it, so the press is read together with the direction. A dash row needs
    // forward, a neutral gap and forward again: 2 + 2 + 14 = 18 frames pass before the button. The
    // chain row likewise releases A for 6 frames so that its second press counts as a new one.
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {150.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {110.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 30}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 30}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {260.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {260.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {260.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {90.0f, 70.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 100.0f, 100.0f}},
    });
}

// Tapped and held versions share an action number, 400 for B and 410 for C, so the number can't
// tell them apart; the length of the press does. Both stay listed because holding changes which
// objects have to reach the opponent.
TEST_F(HollenInAMatch, EachNormalOfRingsPillarsPostsAndRunnersHurtsTheOpponent) {
    // Ground and air rows can share a script and differ by the second position value: B for 2
    // frames means 400 on the ground but 404 from height 20.
    ExpectEachHurts({
        {"B: the ring", Script({{kB, 2}}), 400, {250.0f}},
        {"B held: both rings", Script({{kB, 40}}), 400, {250.0f}},
        {"forward B: the tilted ring", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {250.0f}},
        {"down B: the flat ring", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {200.0f}},
        {"air B", Script({{kB, 2}}), 404, {250.0f, 20.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {250.0f, 20.0f}},
        {"C: the blast", Script({{kC, 2}}), 410, {350.0f}},
        {"C held: the ring of five", Script({{kC, 30}}), 410, {350.0f}},
        {"forward C: the post's dash", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {200.0f}},
        {"back C: the runner", Script({{kBack, 2}, {kBack | kC, 2}}), 413, {160.0f}},
        {"down C: the pillar's fan", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {180.0f}},
        {"air C", Script({{kC, 2}}), 414, {350.0f, 20.0f}},
        {"air forward C: the post's dash", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {200.0f, 20.0f}},
        {"air down C: the pillar's fan", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {180.0f, 60.0f}},
        {"air back C: the runner", Script({{kBack, 2}, {kBack | kC, 2}}), 417, {160.0f, 60.0f}},
    });
}

}  // namespace
}  // namespace hollen_test

namespace hollen_test {
namespace {

using namespace test_support::pad;
using test_support::Script;
using HollenSkillsInAMatch = test_support::FighterMatchArena<Hollen>;

// Each skill of her first two move slots hurts the opponent, through its objects.
TEST_F(HollenSkillsInAMatch, EachSkillOfTheFirstTwoSlotsHurtsTheOpponent) {
    // The fourth position value selects the card, written as its number less 100, so 4 stands for
    // card 104. It changes what one motion does: 236B expects 500 without it, 505 with 4 and 510
    // with 8. Air rows add a height of 150.
    ExpectEachHurts({
        {"236B: the column", Motion236(kB), 500, {120.0f}},
        {"236C: the column aslant", Motion236(kC), 501, {120.0f}},
        {"236B with card 104: the pillar chain", Motion236(kB), 505, {180.0f, 0.0f, 0.0f, 4}},
        {"236C with card 104", Motion236(kC), 506, {180.0f, 0.0f, 0.0f, 4}},
        {"236B with card 108: the hovering shots", Motion236(kB, 30), 510, {250.0f, 0.0f, 0.0f, 8}},
        {"236C with card 108", Motion236(kC, 30), 511, {250.0f, 0.0f, 0.0f, 8}},
        {"air 236B with card 108", Motion236(kB, 30), 512, {250.0f, 150.0f, 0.0f, 8}},
        {"2N2B: the piece of chance", Motion22(kB), 520, {280.0f}},
        {"2N2C", Motion22(kC), 521, {560.0f}},
        {"2N2B with card 105: the chasers", Motion22(kB), 525, {300.0f, 0.0f, 0.0f, 5}},
        {"air 2N2B with card 105", Motion22(kB), 527, {300.0f, 150.0f, 0.0f, 5}},
        {"2N2B with card 109: the runner", Motion22(kB), 530, {250.0f, 0.0f, 0.0f, 9}},
        {"2N2C with card 109", Motion22(kC), 531, {300.0f, 0.0f, 0.0f, 9}},
    });
}

// Each skill of her last two move slots hurts the opponent, through her own strike or its objects.
TEST_F(HollenSkillsInAMatch, EachSkillOfTheLastTwoSlotsHurtsTheOpponent) {
    // The 214B rows each name a card, 3, 7 or 11, and expect 560, 565 or 570, while 623B is also
    // tried without one and then expects 540.
    ExpectEachHurts({
        {"623B: the dash", Motion623(kB), 540, {200.0f}},
        {"623C: the long dash", Motion623(kC), 541, {250.0f}},
        {"623B with card 106: the beam", Motion623(kB), 545, {300.0f, 0.0f, 0.0f, 6}},
        {"623B with card 110: the blocks", Motion623(kB), 550, {100.0f, 0.0f, 0.0f, 10}},
        {"214B with card 103 learnt: the sphere's thrown pieces", Motion214(kB), 560, {150.0f, 0.0f, 0.0f, 3}},
        {"214B with card 107: the rush", Motion214(kB), 565, {250.0f, 0.0f, 0.0f, 7}},
        {"214B with card 111: the trap", Motion214(kB), 570, {200.0f, 0.0f, 0.0f, 11}},
    });
}

}  // namespace
}  // namespace hollen_test
