// Each of Nimbel's spell cards, played from the hand with the card button, hurts the opponent in a
// match through the battle's own hit resolution and the real strikers: 208 through the striker
// steered into a lunge with A, 209 through the placed strikers and tethers it sets spinning.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_object.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace nimbel_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct NimbelSpellCardsInAMatch : test_support::FighterMatchArena<Nimbel> {
    // The card alone in player 1's hand.
    void Hold(int16_t card) {
        Nimbel& n = Side(0);
        n.hand.clear();
        HandCard held;
        held.id = card;
        held.cost = 1;
        n.hand.push_back(held);
        n.cardsInHand = 1;
    }

    // Two strikers placed in Nimbel's table in front of the opponent (at `atX`), each with its
    // tether, as his C normals leave them.
    void PlaceStrikers(float atX) {
        Nimbel& n = Side(0);
        for (const float height : {60.0f, 160.0f}) {
            auto* striker = static_cast<NimbelObject*>(
                n.SpawnObject(805, atX, height, n.direction, NimbelObject::kFront, 0.0f, 0.0f, 8.0f));
            ASSERT_NE(striker, nullptr);
            striker->placedIndex = n.TakePlacedEntry();
            striker->MakeChild(805, NimbelObject::kFront, 0.0f, 0.0f, 7.0f);
        }
    }
};

TEST_F(NimbelSpellCardsInAMatch, EachSpellCardHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        Setting setting;
        std::vector<InputWord> input;
    };
    const std::vector<InputWord> press = Script({{kCard, 2}});
    const std::vector<InputWord> steer = Script({{kCard, 2}, {0, 40}, {kA, 2}, {0, 20}, {kA, 2}, {0, 20}, {kA, 2}});
    const std::vector<Case> cases = {
        {200, 600, {300.0f}, press},        {201, 601, {250.0f}, press}, {202, 602, {300.0f}, press},
        {203, 603, {300.0f}, press},        {204, 604, {200.0f}, press}, {205, 605, {300.0f}, press},
        {206, 606, {250.0f}, press},        {207, 607, {250.0f}, press}, {208, 608, {150.0f}, steer},
        {209, 609, {200.0f}, press},        {210, 610, {120.0f}, press}, {211, 611, {300.0f}, press},
        {202, 652, {300.0f, 40.0f}, press}, {207, 657, {250.0f, 150.0f}, press},
        {209, 659, {200.0f, 150.0f}, press}, {210, 660, {120.0f, 150.0f}, press},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Begin();
        Hold(c.card);
        if (c.card == 209)
            PlaceStrikers(450.0f + c.setting.distance - 20.0f);
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.setting));
    }
}

}  // namespace
}  // namespace nimbel_test
