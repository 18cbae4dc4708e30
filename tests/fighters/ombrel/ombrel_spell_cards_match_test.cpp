// Each spell card, pressed from the hand in a match, hurts the opponent through the battle's own hit
// resolution and the real objects.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/ombrel/ombrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace ombrel_test {
namespace {

using test_support::pad::kCard;

using OmbrelSpellCardsInAMatch = test_support::FighterMatchArena<Ombrel>;

TEST_F(OmbrelSpellCardsInAMatch, EachSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        Setting setting;
    };
    const Case cases[] = {
        {200, 600, {150.0f}},         {201, 601, {250.0f}},        {202, 602, {250.0f}}, {203, 603, {150.0f}},
        {204, 604, {250.0f}},         {205, 605, {250.0f}},        {206, 606, {250.0f}}, {207, 607, {200.0f}},
        {208, 608, {250.0f}},         {209, 609, {60.0f}},         {219, 619, {110.0f}}, {201, 651, {250.0f, 60.0f}},
        {206, 656, {250.0f, 150.0f}}, {207, 657, {200.0f, 60.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " (" << c.action << ")");
        Begin();
        Ombrel& ombrel = Side(0);
        ombrel.hand = {HandCard{c.card, 1, {}}};
        ombrel.cardsInHand = 1;
        EXPECT_TRUE(HurtsWith(std::vector<InputWord>(2, kCard), c.action, c.setting));
    }
}

}  // namespace
}  // namespace ombrel_test
