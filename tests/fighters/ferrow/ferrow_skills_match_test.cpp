// Each of Ferrow's skills hurts the opponent in a match through the battle's own hit resolution and
// her real objects, its variant chosen by the skill card learnt, at every level of that card.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/ferrow/ferrow.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace ferrow_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct FerrowSkillsInAMatch : test_support::FighterMatchArena<Ferrow> {
    struct SkillCase {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        Setting setting;
    };
    // Each row at each level of its card (level 0 only for the moves that need no card): the move
    // starts from its command and hurts the opponent.
    void ExpectEachHurtsAtEveryLevel(const std::vector<SkillCase>& cases) {
        for (const SkillCase& c : cases) {
            const int8_t card = c.setting.card >= 0 ? c.setting.card : static_cast<int8_t>(Ferrow::SkillIndexOf(c.action));
            const int8_t lowest = c.setting.card >= 0 ? 1 : 0;
            for (int8_t level = lowest; level <= 4; ++level) {
                SCOPED_TRACE(testing::Message() << c.what << ", level " << int{level});
                Begin();
                Ferrow& f = Side(0);
                f.learnedSkillLevels[card] = level;
                f.UpdateSkillLevels();
                Setting unlearned = c.setting;
                unlearned.card = -1;
                EXPECT_TRUE(HurtsWith(c.input, c.action, unlearned));
            }
        }
    }
};

TEST_F(FerrowSkillsInAMatch, EachSkillOfTheFirstTwoSlotsHurtsTheOpponentAtEveryLevel) {
    ExpectEachHurtsAtEveryLevel({
        {"236B: the missile", Motion236(kB), 500, {80.0f}},
        {"236C: the missile aimed up", Motion236(kC), 501, {80.0f, 0.0f, 200.0f}},
        {"236B with card 104: the shard bolt", Motion236(kB), 505, {80.0f, 0.0f, 0.0f, 4}},
        {"236C with card 104", Motion236(kC), 506, {80.0f, 0.0f, 200.0f, 4}},
        {"air 236B with card 104", Motion236(kB), 507, {80.0f, 60.0f, 200.0f, 4}},
        {"air 236C with card 104", Motion236(kC), 508, {80.0f, 60.0f, 100.0f, 4}},
        {"236B with card 108: the orb", Motion236(kB), 510, {250.0f, 0.0f, 0.0f, 8}},
        {"236C with card 108: the orb thrown high", Motion236(kC), 511, {750.0f, 0.0f, 0.0f, 8}},
        {"214B: the hand flame", Motion214(kB), 520, {80.0f}},
        {"214C: the low flame", Motion214(kC), 521, {80.0f, 0.0f, 200.0f}},
        {"214B with card 105 held: the sweeping beam", Motion214(kB, 60), 525, {80.0f, 0.0f, 0.0f, 5}},
        {"214C with card 105 held", Motion214(kC, 60), 526, {80.0f, 0.0f, 0.0f, 5}},
        {"air 214B with card 105 held", Motion214(kB, 60), 527, {80.0f, 60.0f, 200.0f, 5}},
        {"air 214C with card 105 held", Motion214(kC, 60), 528, {80.0f, 60.0f, 200.0f, 5}},
        {"214B with card 109: the disc", Motion214(kB), 530, {80.0f, 0.0f, 0.0f, 9}},
        {"214C with card 109", Motion214(kC), 531, {80.0f, 0.0f, 200.0f, 9}},
        {"air 214B with card 109", Motion214(kB), 532, {80.0f, 60.0f, 200.0f, 9}},
        {"air 214C with card 109", Motion214(kC), 533, {80.0f, 60.0f, 0.0f, 9}},
    });
}

}  // namespace
}  // namespace ferrow_test
