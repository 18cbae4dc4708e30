// Each of Quessa's spell cards, played from the hand in a match, hurts the opponent through the
// battle's own hit resolution, her body or her real objects.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "quessa_match_fixture.h"
#include "support/spell_card_run.h"

namespace quessa_test {
namespace {

TEST_F(QuessaInAMatch, EachSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        float distance;
        float height = 0.0f;  // above 0: the opponent is held at this height
    };
    // 602's laser rises at 30 degrees; 614's bomb bounces a long way before it bursts. 615's
    // satellites strike only as her normals command them or around the orbit orb.
    const Case cases[] = {
        {200, 300.0f}, {201, 300.0f}, {202, 300.0f, 320.0f}, {203, 150.0f}, {204, 150.0f}, {205, 300.0f},
        {206, 80.0f},  {207, 300.0f}, {208, 300.0f},         {209, 400.0f}, {210, 200.0f}, {211, 300.0f},
        {212, 200.0f}, {213, 250.0f}, {214, 480.0f},         {219, 400.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Begin();
        Quessa& attacker = Side(0);
        Quessa& target = Side(1);
        PlayCard(c.card, 400.0f, c.distance);
        ASSERT_EQ(attacker.action, c.card + 400);
        EXPECT_TRUE(HurtWithin(400, [&] {
            if (c.height > 0.0f) {
                target.y = c.height;
                target.vy = 0.0f;
            }
        }));
        EXPECT_TRUE(attacker.hand.empty()) << "the card was spent";
    }
}

// An opponent who stands still at the wall: once her twenty hits are spent she can neither hurt
// them nor reach the wall, and she rebounds off them instead of dashing in place for ever.
TEST_F(QuessaInAMatch, TheDashEndsAgainstAnOpponentStandingAtTheWall) {
    for (const bool leftWall : {true, false}) {
        SCOPED_TRACE(leftWall ? "left wall" : "right wall");
        Begin();
        Quessa& attacker = Side(0);
        Quessa& target = Side(1);
        target.x = leftWall ? kStageMinX : kStageMaxX;
        attacker.x = leftWall ? 300.0f : 980.0f;
        attacker.direction = leftWall ? -1 : 1;
        target.direction = static_cast<int8_t>(-attacker.direction);
        test_support::PressCardButton(attacker, {205});
        ASSERT_EQ(attacker.action, 605);
        bool rebounded = false;
        for (int frame = 0; frame < 900 && attacker.action == 605; ++frame) {
            harness->Tick();
            rebounded = rebounded || attacker.sequenceIndex >= 2;
        }
        EXPECT_TRUE(rebounded);
        EXPECT_NE(attacker.action, 605) << "the dash never ended";
    }
}

}  // namespace
}  // namespace quessa_test
