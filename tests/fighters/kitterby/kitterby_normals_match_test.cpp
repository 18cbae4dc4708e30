// Each A normal hurts the opponent in a match through the battle's own hit resolution, in the
// posture that starts it; her frame's effects (the timed effect of cards 103 and 107, the surge of
// card 111) act in a match too.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/kitterby/kitterby.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace kitterby_test {
namespace {

using namespace test_support::pad;
// The buttons by their namespace: the move-starter tables of the other tests name buttons kA..kC
// too.
namespace pad = test_support::pad;
using test_support::Script;

using KitterbyInAMatch = test_support::FighterMatchArena<Kitterby>;

TEST_F(KitterbyInAMatch, EachANormalHurtsTheOpponentInItsPosture) {
    struct Case {
        const char* what;
        int16_t posture;
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
    };
    const std::vector<Case> cases = {
        {"A", 0, Script({{pad::kA, 2}}), 300, {70.0f}},
        {"far A", 0, Script({{pad::kA, 2}}), 301, {150.0f}},
        {"far A held", 0, Script({{pad::kA, 20}}), 301, {150.0f}},
        {"forward A", 0, Script({{kForward, 2}, {kForward | pad::kA, 2}}), 302, {90.0f}},
        {"back A", 0, Script({{kBack, 2}, {kBack | pad::kA, 2}}), 330, {70.0f}},
        {"the chain's second A", 0, Script({{pad::kA, 2}, {0, 5}, {pad::kA, 2}}), 320, {70.0f}},
        {"posture 2: A", 2, Script({{pad::kA, 2}}), 303, {80.0f}},
        {"going down (posture 2): forward A", 0, Script({{kDown | kForward | pad::kA, 2}}), 304, {90.0f}},
        {"crouched (posture 0): forward A, the sweep",
         0,
         Script({{kDown | kForward, 8}, {kDown | kForward | pad::kA, 2}}),
         331,
         {80.0f}},
        {"air A", 0, Script({{pad::kA, 2}}), 306, {60.0f, 80.0f}},
        {"air forward A", 0, Script({{kForward, 2}, {kForward | pad::kA, 2}}), 307, {80.0f, 80.0f}},
        {"air down A", 0, Script({{kDown, 2}, {kDown | pad::kA, 2}}), 308, {60.0f, 80.0f}},
        {"air up A", 0, Script({{kUp, 2}, {kUp | pad::kA, 2}}), 309, {60.0f, 40.0f}},
        {"dash A", 0, Script({{kForward, 2}, {0, 2}, {kForward, 10}, {kForward | pad::kA, 2}}), 305, {260.0f}},
        // The dash leap's body passes its hit through the splash family's box 5.
        {"dash B", 0, Script({{kForward, 2}, {0, 2}, {kForward, 10}, {kForward | pad::kB, 2}}), 408, {260.0f}},
        {"dash C", 0, Script({{kForward, 2}, {0, 2}, {kForward, 10}, {kForward | pad::kC, 2}}), 418, {300.0f}},
        {"B: a volley", 0, Script({{pad::kB, 2}}), 400, {250.0f}},
        {"B held: the longer volley", 0, Script({{pad::kB, 30}}), 400, {250.0f}},
        // The discs and the ball fly upward: they catch an opponent in the air.
        {"forward B: a disc", 0, Script({{kForward, 2}, {kForward | pad::kB, 2}}), 401, {250.0f, 0.0f, 200.0f}},
        {"going down (posture 2): B", 0, Script({{kDown | pad::kB, 2}}), 402, {250.0f}},
        {"going down (posture 2): forward B", 0, Script({{kDown | kForward | pad::kB, 2}}), 403, {250.0f}},
        {"C: the ground wave", 0, Script({{pad::kC, 2}}), 410, {250.0f}},
        {"C held: the wave that erupts higher", 0, Script({{pad::kC, 30}}), 410, {250.0f}},
        {"forward C: the ball", 0, Script({{kForward, 2}, {kForward | pad::kC, 2}}), 411, {250.0f, 0.0f, 300.0f}},
        {"going down (posture 2): C, the shards", 0, Script({{kDown | pad::kC, 20}}), 412, {100.0f}},
        {"air B", 0, Script({{pad::kB, 2}}), 404, {250.0f, 100.0f}},
        {"air forward B", 0, Script({{kForward, 2}, {kForward | pad::kB, 2}}), 405, {500.0f, 100.0f}},
        {"air down B", 0, Script({{kDown, 2}, {kDown | pad::kB, 2}}), 406, {200.0f, 100.0f}},
        // The shards circle her at her chest: low in the air they reach an opponent standing near.
        {"air C: the shards", 0, Script({{pad::kC, 20}}), 414, {120.0f, 20.0f}},
        {"air forward C: the drops", 0, Script({{kForward, 2}, {kForward | pad::kC, 2}}), 415, {200.0f, 150.0f}},
        {"air down C: the dive's bombs", 0, Script({{kDown, 2}, {kDown | pad::kC, 2}}), 416, {150.0f, 150.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Side(0).SetAction(kActionStand);
        Side(0).SetFrame(c.posture);
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting));
    }
}

// Posture 2's leap (332, forward A with the stick level, which only a buffered forward reaches
// from her standing frames) hurts from its start.
TEST_F(KitterbyInAMatch, PostureTwosLeapHurtsTheOpponent) {
    Begin();
    Side(0).x = 450.0f;
    Side(1).x = 570.0f;
    Side(0).SetAction(332);
    EXPECT_TRUE(HurtWithin(120));
}

// The timed effect of card 103 (the opponent's defence down) makes the same strike hurt more.
TEST_F(KitterbyInAMatch, TheTimedEffectMakesTheSameStrikeHurtMore) {
    int32_t damage[2] = {};
    for (const int kind : {0, 1}) {
        Begin();
        Kitterby& f = Side(0);
        f.SetAction(kActionStand);
        f.SetFrame(0);
        f.skillLevels[3] = 4;
        f.buffKind = kind;
        f.buffFrames = kind != 0 ? 300 : 0;
        const int16_t life = Side(1).life;
        ASSERT_TRUE(HurtsWith(Script({{pad::kA, 2}}), 300, {70.0f}));
        damage[kind] = life - Side(1).life;
    }
    EXPECT_GT(damage[1], damage[0]);
}

}  // namespace
}  // namespace kitterby_test
