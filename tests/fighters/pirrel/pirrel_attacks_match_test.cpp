// Each normal attack and each skill of move slots 0 and 1 hurts the opponent in a match, started
// by its buttons or its motion (the skill card learnt where the move needs one), through the
// battle's own hit resolution and the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/pirrel/pirrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace pirrel_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

// Each direction of the path held three frames, then its last one with the button.
std::vector<InputWord> Motion(std::initializer_list<InputWord> path, InputWord button) {
    std::vector<InputWord> words;
    // Three frames for each direction in path order: QuarterForward(kB) lays down three words of
    // down, three of down-forward and three of forward before the button comes in.
    for (InputWord w : path)
        words.insert(words.end(), 3, w);
    // The button joins the last direction without letting it go, so that direction lasts six
    // frames and a path of three gives 12 words. The path needs at least one entry, since
    // end()[-1] reads the element before the end.
    words.insert(words.end(), 3, static_cast<InputWord>(path.end()[-1] | button));
    return words;
}

std::vector<InputWord> QuarterForward(InputWord button) {
    return Motion({kDown, kDown | kForward, kForward}, button);
}
std::vector<InputWord> QuarterBack(InputWord button) {
    return Motion({kDown, kDown | kBack, kBack}, button);
}

using PirrelInAMatch = test_support::FighterMatchArena<Pirrel>;

// The action number in a row matters because inputs repeat: the two-frame A stands in the rows for
// 300, 301 and 306, which only their settings tell apart (70, 130, and 60 with 70 as second
// number). Changing a setting can bring out another attack for the same press.
TEST_F(PirrelInAMatch, EachNormalHurtsTheOpponent) {
    // A pair in a script is a word and the frames it is held, 0 being no input. The six empty
    // frames in the chain rows make the next A a new press, so the third one comes after 2 + 6 + 2
    // + 6 = 16 frames. The dash rows tap forward, let go, then hold it for 14 frames before the
    // button.
    ExpectEachHurts({
        {"A", Script({{kA, 2}}), 300, {70.0f}},
        {"far A", Script({{kA, 2}}), 301, {130.0f}},
        {"forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 302, {110.0f}},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 20}}), 302, {110.0f}},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, {70.0f}},
        {"down-forward A", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, {90.0f}},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 20}}), 304, {90.0f}},
        {"back A", Script({{kBack, 2}, {kBack | kA, 2}}), 330, {70.0f}},
        {"the chain's second A", Script({{kA, 2}, {0, 6}, {kA, 2}}), 320, {70.0f}},
        {"the chain's third A", Script({{kA, 2}, {0, 6}, {kA, 2}, {0, 6}, {kA, 2}}), 321, {70.0f}},
        {"dash A", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kA, 2}}), 305, {300.0f}},
        {"dash B", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kB, 2}}), 408, {300.0f}},
        {"dash C", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, {350.0f}},
        {"air A", Script({{kA, 2}}), 306, {60.0f, 70.0f}},
        {"air forward A", Script({{kForward, 2}, {kForward | kA, 2}}), 307, {110.0f, 60.0f}},
        {"air down A", Script({{kDown, 2}, {kDown | kA, 2}}), 308, {40.0f, 70.0f}},
        {"air up A", Script({{kUp, 2}, {kUp | kA, 2}}), 309, {40.0f, 40.0f}},
        {"B", Script({{kB, 2}}), 400, {260.0f}},
        {"B held", Script({{kB, 12}}), 400, {260.0f}},
        {"forward B", Script({{kForward, 2}, {kForward | kB, 2}}), 401, {200.0f, 0.0f, 200.0f}},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}}), 402, {200.0f}},
        {"air B at a rising opponent", Script({{kB, 2}}), 404, {150.0f, 100.0f, 300.0f}},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, {500.0f, 150.0f}},
        {"C", Script({{kC, 2}}), 410, {100.0f}},
        {"C held", Script({{kC, 12}}), 410, {100.0f}},
        {"forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 411, {260.0f}},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, {200.0f}},
        {"air C", Script({{kC, 2}}), 414, {50.0f, 100.0f}},
        {"air forward C", Script({{kForward, 2}, {kForward | kC, 2}}), 415, {200.0f, 100.0f}},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, {200.0f, 150.0f}},
    });
}

// The setting decides which skill answers a motion: the quarter forward with B stands for 500,
// 502, 505, 507 and 510. The air rows have a second number above 0, and the fourth number is the
// skill card, 4 for the fan and 8 for the column.
TEST_F(PirrelInAMatch, EachSkillOfTheFirstTwoMoveSlotsHurtsTheOpponent) {
    ExpectEachHurts({
        {"the single shot", QuarterForward(kB), 500, {300.0f}},
        {"the single shot from the air", QuarterForward(kB), 502, {150.0f, 200.0f}},
        {"the fan", QuarterForward(kB), 505, {300.0f, 0.0f, 0.0f, 4}},
        {"the high fan at a rising opponent", QuarterForward(kC), 506, {250.0f, 0.0f, 300.0f, 4}},
        {"the fan from the air", QuarterForward(kB), 507, {200.0f, 200.0f, 300.0f, 4}},
        {"the low fan from the air", QuarterForward(kC), 508, {250.0f, 250.0f, 0.0f, 4}},
        {"the column", QuarterForward(kB), 510, {275.0f, 0.0f, 0.0f, 8}},
        {"the far column", QuarterForward(kC), 511, {650.0f, 0.0f, 0.0f, 8}},
        {"the rush", QuarterBack(kB), 520, {250.0f}},
        {"the rising rush", QuarterBack(kC), 521, {100.0f}},
        {"the rush from the air", QuarterBack(kB), 522, {100.0f, 150.0f, 300.0f}},
        {"the diving rush", QuarterBack(kC), 523, {150.0f, 200.0f}},
        {"the aura rush", QuarterBack(kB), 525, {250.0f, 0.0f, 0.0f, 5}},
        {"the rising aura rush", QuarterBack(kC), 526, {100.0f, 0.0f, 0.0f, 5}},
        {"the aura rush from the air", QuarterBack(kB), 527, {100.0f, 150.0f, 300.0f, 5}},
        {"the diving aura rush", QuarterBack(kC), 528, {150.0f, 200.0f, 0.0f, 5}},
        {"the high leap, its shot thrown back", QuarterBack(kC), 531, {450.0f, 0.0f, 0.0f, 9}},
    });
}

// Takes the first list by value, so it can be lengthened and returned while the caller's own stays
// as it was. The hover row adds 40 frames of up and back behind its motion this way.
std::vector<InputWord> Then(std::vector<InputWord> first, const std::vector<InputWord>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Here too the setting separates rows with one motion: with card 7, Motion421(kB) is the barrier
// 565 at second number 0 and 567 at 200.
TEST_F(PirrelInAMatch, EachSkillOfTheLastTwoMoveSlotsHurtsTheOpponent) {
    ExpectEachHurts({
        {"the hover, leaping back as its shots dive ahead", Then(Motion22(kB), Script({{kUp | kBack, 40}})), 540,
         {200.0f, 300.0f, 0.0f, 2}},
        {"the dive", Motion22(kB), 545, {100.0f, 300.0f, 0.0f, 6}},
        {"the heavy dive's shock waves", Motion22(kC), 546, {400.0f, 300.0f, 0.0f, 6}},
        {"the leap", Motion22(kB), 550, {50.0f, 0.0f, 0.0f, 10}},
        {"the long leap", Motion22(kC), 551, {100.0f, 0.0f, 0.0f, 10}},
        {"the leap from the air", Motion22(kB), 552, {450.0f, 200.0f, 0.0f, 10}},
        {"the long leap from the air", Motion22(kC), 553, {50.0f, 200.0f, 200.0f, 10}},
        {"the volley over her", Motion421(kB), 560, {200.0f}},
        {"the volley over the opponent", Motion421(kC), 561, {300.0f}},
        {"the volley from the air", Motion421(kB), 562, {300.0f, 200.0f, 0.0f, 3}},
        {"the barrier", Motion421(kB), 565, {50.0f, 0.0f, 0.0f, 7}},
        {"the barrier in the air", Motion421(kB), 567, {50.0f, 200.0f, 0.0f, 7}},
        {"the gathering", Motion421(kB), 570, {50.0f, 0.0f, 0.0f, 11}},
    });
}

// The rain falls over the opponent while she has gathered drops for it.
TEST_F(PirrelInAMatch, TheRainHurtsTheOpponentWithTheGatheredDrops) {
    // These rows have a loop of their own because her state must change between the start of the
    // match and the input.
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
    };
    const Case cases[] = {
        {"the rain", Motion421(kC), 571, {300.0f, 0.0f, 0.0f, 11}},
        {"the rain from the air", Motion421(kB), 573, {300.0f, 200.0f, 0.0f, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        // Set after Begin and before the input, and again for each case: Reset puts gatherCount
        // back to 0, and the second rain must not depend on what the first one left.
        Side(0).gatherCount = Pirrel::kMaxGathered;
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting));
    }
}

}  // namespace
}  // namespace pirrel_test
