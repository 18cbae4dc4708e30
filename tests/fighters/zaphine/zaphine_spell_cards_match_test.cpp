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
        Zaphine& z = Side(0);
        Zaphine& target = Side(1);
        z.x = 450.0f;
        target.x = z.x + c.distance;
        if (c.height > 0.0f) {
            z.y = c.height;
            z.SetAction(kActionFall);
            harness->Tick();
        }
        z.hand = {HandCard{c.card, 1, {}}};
        z.cardsInHand = 1;
        z.buttons[5] = 1;
        z.HandleInput();
        z.buttons[5] = 0;
        ASSERT_EQ(z.action, c.card + 400);
        const int16_t lifeAtStart = target.life;
        bool hurt = false;
        for (int tick = 0; tick < 600 && !hurt; ++tick) {
            harness->Tick();
            hurt = target.life < lifeAtStart && target.IsInHurtAction();
        }
        EXPECT_TRUE(hurt);
    }
}

}  // namespace
}  // namespace zaphine_test
