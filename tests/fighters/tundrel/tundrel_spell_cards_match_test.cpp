// Each of Tundrel's spell cards played from the hand hurts the opponent in a match, through the
// battle's own hit resolution and his real objects, and uses its card.
#include <gtest/gtest.h>

#include "fighters/tundrel/tundrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace tundrel_test {
namespace {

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

}  // namespace
}  // namespace tundrel_test
