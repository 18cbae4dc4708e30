// Each of Nimbel's skills hurts the opponent in a match through the battle's own hit resolution and
// the real strikers, its variant chosen by the skill card learnt; the 22 skills with the placed or
// orbiting strikers they work on, made by his own moves first.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/nimbel/nimbel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace nimbel_test {
namespace {

using namespace test_support::pad;

// Runs whole matches through the shared arena, with Nimbel as player 1 at Side(0) and his opponent
// at Side(1). The two helpers build up the strikers some skills need before the skill is entered,
// and both read the stock back from Nimbel's own counters, so a setup that falls short shows as
// its own failure. They tick the match, so the fighters must be in position before they are
// called.
struct NimbelSkillsInAMatch : test_support::FighterMatchArena<Nimbel> {
    // Player 1 gathers `count` orbiting strikers by his gathering move (card 107 learnt).
    void Gather(int count) {
        // With nothing to gather, the skill level is left untouched too, so rows without orbiting
        // strikers rely on their setting alone.
        if (count == 0)
            return;
        Nimbel& n = Side(0);
        n.learnedSkillLevels[7] = 1;
        n.UpdateSkillLevels();
        for (int i = 0; i < count; ++i) {
            // Refilled before every repetition, so what one gathering spends cannot hold back the
            // next.
            n.spirit = 1000;
            n.SetAction(568);
            // Waits until Nimbel leaves action 568 before starting it again; the cap of 120 frames
            // keeps a move that never ends from hanging the test.
            for (int frame = 0; frame < 120 && n.action == 568; ++frame)
                harness->Tick();
        }
        ASSERT_EQ(n.orbitCount, count);
    }
    // Player 1 places `count` thrown strikers 805 at 450 + 60 i, 150 up, as they come home.
    void Place(int count) {
        Nimbel& n = Side(0);
        for (int i = 0; i < count; ++i)
            n.SpawnObject(805, 450.0f + 60.0f * static_cast<float>(i), 150.0f, 1, 1, 0.0f, 0.0f, 4.0f);
        // Stops as soon as the count is reached. For a count of 0 it never ticks, and the check
        // below then confirms that nothing is placed.
        for (int frame = 0; frame < 30 && n.placedCount < count; ++frame)
            harness->Tick();
        ASSERT_EQ(n.placedCount, count);
    }
};

TEST_F(NimbelSkillsInAMatch, EachSkillHurtsTheOpponent) {
    // The same input leads to different actions by the last number of the setting: 236B gives 500
    // without it, 505 with 4 and 510 with 8. For 623 those numbers are 5 and 9.
    ExpectEachHurts({
        {"236B", Motion236(kB), 500, {200.0f}},
        {"236C", Motion236(kC), 501, {200.0f}},
        {"236B second", Motion236(kB), 505, {80.0f, 0.0f, 0.0f, 4}},
        {"236C second", Motion236(kC), 506, {80.0f, 0.0f, 0.0f, 4}},
        {"air 236B second", Motion236(kB), 507, {200.0f, 40.0f, 0.0f, 4}},
        {"air 236C second", Motion236(kC), 508, {200.0f, 150.0f, 0.0f, 4}},
        {"236B third", Motion236(kB), 510, {120.0f, 0.0f, 0.0f, 8}},
        {"236C third", Motion236(kC), 511, {120.0f, 0.0f, 0.0f, 8}},
        {"air 236B third", Motion236(kB), 512, {120.0f, 40.0f, 0.0f, 8}},
        {"air 236C third", Motion236(kC), 513, {120.0f, 40.0f, 0.0f, 8}},
        {"623B", Motion6236(kB), 520, {120.0f}},
        {"623C", Motion6236(kC), 521, {240.0f}},
        {"623B held", Motion6236(kB, 30), 520, {120.0f}},
        {"air 623B", Motion6236(kB), 522, {200.0f, 150.0f}},
        {"air 623C", Motion6236(kC), 523, {400.0f, 150.0f}},
        {"623B second", Motion6236(kB), 525, {480.0f, 0.0f, 0.0f, 5}},
        {"623C second held", Motion6236(kC, 30), 526, {680.0f, 0.0f, 0.0f, 5}},
        {"623B third", Motion6236(kB), 530, {200.0f, 0.0f, 0.0f, 9}},
        {"623C third", Motion6236(kC), 531, {200.0f, 0.0f, 0.0f, 9}},
    });
}

TEST_F(NimbelSkillsInAMatch, Each214And22SkillHurtsTheOpponent) {
    struct Case {
        const char* what;
        // The two stocks default to 0 and come last, orbiting first, so a row that needs only
        // placed strikers must write the 0 before its count.
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
        int orbiting = 0;
        int placed = 0;
    };
    // For 22B the stock decides as well: with the setting's 7 it is action 568 when nothing
    // orbits, but 566 with 3 orbiting.
    const std::vector<Case> cases = {
        {"214B", Motion214(kB), 540, {200.0f}},
        {"214C", Motion214(kC), 541, {200.0f}},
        {"air 214B", Motion214(kB), 542, {300.0f, 40.0f}},
        {"air 214C", Motion214(kC), 543, {300.0f, 40.0f}},
        {"214B second", Motion214(kB), 545, {150.0f, 0.0f, 0.0f, 6}},
        {"214C second", Motion214(kC), 546, {150.0f, 0.0f, 0.0f, 6}},
        {"air 214B second", Motion214(kB), 547, {150.0f, 150.0f, 0.0f, 6}},
        {"air 214C second", Motion214(kC), 548, {150.0f, 150.0f, 0.0f, 6}},
        {"214B third", Motion214(kB), 550, {250.0f, 0.0f, 0.0f, 10}},
        {"214C third", Motion214(kC), 551, {700.0f, 0.0f, 0.0f, 10}},
        {"22B sends the placed strikers", Motion22(kB), 560, {150.0f}, 0, 2},
        {"22B third chains through them", Motion22(kB), 570, {300.0f, 0.0f, 0.0f, 11}, 0, 2},
        {"22B gathers", Motion22(kB), 568, {100.0f, 0.0f, 0.0f, 7}},
        {"22C launches", Motion22(kC), 565, {250.0f, 0.0f, 0.0f, 7}, 1},
        {"22B at full stock", Motion22(kB), 566, {250.0f, 0.0f, 0.0f, 7}, 3},
        {"air 22C launches", Motion22(kC), 567, {250.0f, 40.0f, 0.0f, 7}, 1},
        {"air 22B at full stock", Motion22(kB), 569, {250.0f, 40.0f, 0.0f, 7}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        // Set before the helpers run. With a distance of 150 the opponent stands at 600, and two
        // placed strikers at 450 and 510 lie between the fighters.
        Side(0).x = 450.0f;
        Side(1).x = 450.0f + c.setting.distance;
        Gather(c.orbiting);
        Place(c.placed);
        // Expected rather than asserted, so one failing skill does not hide the rows after it.
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting));
    }
}

}  // namespace
}  // namespace nimbel_test
