// Each spell card played from the hand hurts the opponent in a match, through the battle's own hit
// resolution and the real objects (the blood contract, which only starts her drain state, aside).
#include <gtest/gtest.h>

#include "zaphine_match_fixture.h"

namespace zaphine_test {
namespace {

using ZaphineSpellCardsInAMatch = ZaphineInAMatch;

TEST_F(ZaphineSpellCardsInAMatch, EachAttackingSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        float distance;
        float height;  // hers (206 is also played in the air; she dives from higher up the wall)
    };
    const Case cases[] = {
        {200, 40.0f, 0.0f},  {201, 250.0f, 0.0f}, {202, 100.0f, 0.0f},   {203, 150.0f, 0.0f}, {204, 250.0f, 0.0f},
        {205, 150.0f, 0.0f}, {206, 300.0f, 0.0f}, {206, 650.0f, 200.0f}, {207, 200.0f, 0.0f}, {209, 120.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.height > 0.0f ? " in the air" : ""));
        Begin();
        PlayCard(c.card, 450.0f, c.distance, c.height);
        ASSERT_EQ(Side(0).action, c.card + 400);
        EXPECT_TRUE(HurtWithin(600));
    }
}

}  // namespace
}  // namespace zaphine_test
