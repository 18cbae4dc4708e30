// Kitterby's skills of her first move slot: the starter's rows by posture and learnt card (the
// commands and the skill cards), and each skill hurting the opponent in a match through the real
// objects, at the levels that change it.
#include <gtest/gtest.h>

#include <vector>

#include "kitterby_fixture.h"
#include "support/fighter_match_arena.h"
#include "support/move_starter_table.h"

namespace kitterby_test {
namespace {

using namespace move_starter;

constexpr uint32_t k214B = 0x20, k214C = 0x40;

struct KitterbySkillStarter : KitterbyFixture {
    void SetUp() override {
        KitterbyFixture::SetUp();
        Start();
        GiveAll(book, *kitterby, {{0, 0}, {9, 9}, {300, 332}, {500, 513}, {690, 690}});
    }

    FrameBook book;
};

TEST_F(KitterbySkillStarter, TheFirstSlotsCommandsFollowThePostureAndTheLearntCard) {
    const Case cases[] = {
        {"posture 1: 214B", {.commands = k214B, .mark = 1}, 500},
        {"posture 1: 214C", {.commands = k214C, .mark = 1}, 501},
        {"posture 0: 214B without a card starts nothing", {.commands = k214B}, 0},
        {"posture 0: 214B with card 104", {.commands = k214B, .learned = 4}, 505},
        {"posture 0: 214C with card 104", {.commands = k214C, .learned = 4}, 506},
        {"posture 2: 214B with card 104", {.commands = k214B, .learned = 4, .mark = 2}, 507},
        {"posture 0: 214B with card 108", {.commands = k214B, .learned = 8}, 510},
        {"posture 0: 214C with card 108", {.commands = k214C, .learned = 8}, 511},
        {"posture 2: 214C with card 108", {.commands = k214C, .learned = 8, .mark = 2}, 513},
        {"posture 1: 214B with card 104 has no move", {.commands = k214B, .learned = 4, .mark = 1}, 0},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 502},
        {"air 214C", {.air = true, .running = 9, .commands = k214C}, 503},
        {"air 214B with card 104 has no move", {.air = true, .running = 9, .commands = k214B, .learned = 4}, 9},
        {"214B without spirit", {.spirit = 100, .commands = k214B, .mark = 1}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(move_starter::Run(book, *kitterby, *dummy, c.s, facing), c.expected);
        }
}

// The skill cards of the slot start their move by posture, learning the card (it leaves the hand).
TEST_F(KitterbySkillStarter, TheSlotsSkillCardsStartTheirMoveByPosture) {
    struct CardCase {
        int16_t card;
        int16_t posture;
        bool air;
        int16_t action;
    };
    for (const CardCase c : {CardCase{100, 1, false, 500}, CardCase{104, 0, false, 505}, CardCase{104, 2, false, 507},
                             CardCase{108, 0, false, 510}, CardCase{108, 2, false, 512}, CardCase{100, 0, true, 502}}) {
        SCOPED_TRACE(testing::Message() << c.card << " in posture " << c.posture << (c.air ? " in the air" : ""));
        Prepare(book, *kitterby, *dummy,
                {.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0), .mark = c.posture}, 1);
        HoldCard(*kitterby, c.card);
        kitterby->HandleInput();
        EXPECT_EQ(kitterby->action, c.action);
        EXPECT_EQ(kitterby->cardsInHand, 0);
    }
}

using namespace test_support::pad;
using test_support::Script;
// A skill in a match: started from the posture of her standing frame (below 0: the action
// -posture started on its own) with the input, it must hurt the opponent.
struct SkillRow {
    const char* what;
    int16_t posture;
    std::vector<InputWord> input;
    int16_t action;
    test_support::FighterMatchArena<Kitterby>::Setting setting;
};

struct KitterbySkillsInAMatch : test_support::FighterMatchArena<Kitterby> {
    void ExpectEachSkillHurts(const std::vector<SkillRow>& rows) {
        for (const SkillRow& r : rows) {
            SCOPED_TRACE(r.what);
            Begin();
            if (r.posture < 0)
                Side(0).SetAction(static_cast<int16_t>(-r.posture));
            else
                KitterbyFixture::StandInPosture(Side(0), r.posture);
            EXPECT_TRUE(HurtsWith(r.input, r.action, r.setting));
        }
    }
};

// Each skill of the slot hurts the opponent, started from the posture (or learnt card) it needs.
TEST_F(KitterbySkillsInAMatch, EachSkillOfTheFirstSlotHurtsTheOpponent) {
    ExpectEachSkillHurts({
        // Posture 1 is a moment of her standing: the pillar's command would take her out of it, so
        // it starts on its own (the starter's table covers its command).
        {"the rising pillar (B)", -500, {}, 500, {60.0f}},
        {"the rising pillar (C)", -501, {}, 501, {60.0f}},
        {"the hovering pillar (B)", 0, Motion214(test_support::pad::kB), 502, {60.0f, 150.0f}},
        {"the hovering pillar (C)", 0, Motion214(test_support::pad::kC), 503, {60.0f, 150.0f}},
        {"the mine", 0, Motion214(test_support::pad::kB), 505, {260.0f, 0.0f, 0.0f, 4}},
        {"the far mine", 0, Motion214(test_support::pad::kC), 506, {260.0f, 0.0f, 0.0f, 4}},
        {"the seed volley", 0, Motion214(test_support::pad::kB, 30), 510, {300.0f, 0.0f, 0.0f, 8}},
    });
}

// Each skill of the second slot hurts the opponent: the aura and the blade share her hits, the
// rainbow orbs home on the opponent.
TEST_F(KitterbySkillsInAMatch, EachSkillOfTheSecondSlotHurtsTheOpponent) {
    ExpectEachSkillHurts({
        {"the aura", -520, {}, 520, {80.0f}},
        // 623 ends going down into her crouch: posture 2.
        {"the crouching aura", 0, Motion623(test_support::pad::kB), 522, {80.0f}},
        {"the steep spin", -525, {}, 525, {60.0f}},
        {"the flat spin", -526, {}, 526, {80.0f}},
        {"the hanging spin", 0, Motion623(test_support::pad::kB), 527, {60.0f, 80.0f, 0.0f, 5}},
        {"the free hanging spin", 0, Motion623(test_support::pad::kC), 528, {60.0f, 80.0f, 0.0f, 5}},
        {"the ring of rainbow orbs", 0, Motion623(test_support::pad::kB), 532, {250.0f, 150.0f, 0.0f, 9}},
        {"the fast ring of rainbow orbs", 0, Motion623(test_support::pad::kC), 533, {250.0f, 150.0f, 0.0f, 9}},
    });
}

// Each skill of the third slot hurts the opponent: the slam's blast, the shards let go, the drill
// dash (also after the air version's drop).
TEST_F(KitterbySkillsInAMatch, EachSkillOfTheThirdSlotHurtsTheOpponent) {
    ExpectEachSkillHurts({
        {"the leap and slam", -540, {}, 540, {200.0f}},
        {"the far leap and slam", -541, {}, 541, {300.0f}},
        {"the leap from the air", 0, Motion236(test_support::pad::kB), 542, {180.0f, 150.0f}},
        {"the far leap from the air", 0, Motion236(test_support::pad::kC), 543, {260.0f, 150.0f}},
        {"the burst of shards", -545, {}, 545, {150.0f, 0.0f, 0.0f, 6}},
        {"the high burst of shards", -546, {}, 546, {150.0f, 0.0f, 0.0f, 6}},
        {"the shards from the floor", 0, Motion236(test_support::pad::kB), 547, {250.0f, 150.0f, 0.0f, 6}},
        {"the drill dash", -550, {}, 550, {150.0f, 0.0f, 0.0f, 10}},
        {"the far drill dash", -551, {}, 551, {200.0f, 0.0f, 0.0f, 10}},
        {"the drill cloud from the air", 0, Motion236(test_support::pad::kB), 552, {150.0f, 150.0f, 0.0f, 10}},
    });
}

// The curse bubbles of the fourth slot drift to the opponent and hurt it, plain or held.
TEST_F(KitterbySkillsInAMatch, EachCurseBubbleHurtsTheOpponent) {
    ExpectEachSkillHurts({
        {"the bubble shot", -560, {}, 560, {150.0f}},
        {"the held bubble shot", -560, Script({{test_support::pad::kB, 20}}), 560, {150.0f}},
        {"the crouching level bubble shot", 0, Motion22(test_support::pad::kC), 563, {150.0f}},
        {"the level bubble shot", -561, {}, 561, {150.0f}},
        {"the crouching bubble shot", 0, Motion22(test_support::pad::kB), 562, {150.0f}},
    });
}

}  // namespace
}  // namespace kitterby_test
