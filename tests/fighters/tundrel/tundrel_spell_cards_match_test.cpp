// Each of Tundrel's spell cards played from the hand hurts the opponent in a match, through the
// battle's own hit resolution and his real objects, and uses its card; the giant form through the
// attacks its player makes.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/tundrel/tundrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace tundrel_test {
namespace {

using namespace test_support::pad;

using TundrelSpellCardsInAMatch = test_support::FighterMatchArena<Tundrel>;

TEST_F(TundrelSpellCardsInAMatch, EachSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        const char* what;
        int16_t card;
        float distance;
        float height;
        int16_t action;
    };
    const Case cases[] = {
        {"the rising burst's rock", 200, 250.0f, 0.0f, 600},
        {"the rising burst from the air", 200, 250.0f, 80.0f, 650},
        {"the giant stamp", 202, 150.0f, 0.0f, 602},
        {"the orb blast", 206, 150.0f, 0.0f, 606},
        {"the homing orb from afar", 206, 600.0f, 0.0f, 606},
        {"the great boulder", 207, 320.0f, 0.0f, 607},
        {"the triple rush", 212, 250.0f, 0.0f, 612},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Tundrel& t = Side(0);
        PlayCard(c.card, 400.0f, c.distance, c.height);
        ASSERT_EQ(t.action, c.action);
        EXPECT_TRUE(HurtWithin(600));
        EXPECT_TRUE(t.hand.empty()) << "the card was used";
    }
}

// The giant's player presses A, B or C now and then: each of his ground attacks hurts.
TEST_F(TundrelSpellCardsInAMatch, TheGiantFormsAttacksHurtTheOpponent) {
    for (const InputWord button : {kA, kB, kC, static_cast<InputWord>(kDown | kA)}) {
        SCOPED_TRACE(button);
        Begin();
        Tundrel& t = Side(0);
        PlayCard(205, 400.0f, 300.0f);
        ASSERT_EQ(t.action, 605);
        std::vector<InputWord> script(harness->FramesRun(), 0);
        for (int i = 0; i < 40; ++i) {
            script.push_back(button);
            script.insert(script.end(), 19, 0);
        }
        harness->SetInputScript(0, script);
        EXPECT_TRUE(HurtWithin(800));
        EXPECT_TRUE(t.hand.empty()) << "the card was used";
        EXPECT_EQ(t.action, 605) << "still a giant";
    }
}

}  // namespace
}  // namespace tundrel_test
