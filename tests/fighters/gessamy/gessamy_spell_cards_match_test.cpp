// Each spell card played from the hand hurts the opponent in a match, through the battle's own hit
// resolution and the real objects.
#include <gtest/gtest.h>

#include "fighter/character_object_manager.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_object.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gessamy_test {
namespace {

using GessamySpellCardsInAMatch = test_support::FighterMatchArena<Gessamy>;

// Her watchers of the whole stage, open and fully shown.
bool WatchersOpen(Gessamy& g) {
    std::vector<CharacterObjectExBase*> live;
    g.objects->GetObjects(live);
    for (CharacterObjectExBase* o : live)
        if (o->alive != 0 && o->action == 858 && o->sequenceIndex == 2 && (o->colour >> 24) == 255)
            return true;
    return false;
}

TEST_F(GessamySpellCardsInAMatch, EachSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        float distance;
        float height;  // hers: 206, 207 and 208 are also played in the air
        int16_t action;
    };
    const Case cases[] = {
        {200, 150.0f, 0.0f, 600}, {201, 300.0f, 0.0f, 601},   {202, 300.0f, 0.0f, 602}, {203, 150.0f, 0.0f, 603},
        {204, 250.0f, 0.0f, 604}, {205, 300.0f, 0.0f, 605},   {206, 350.0f, 0.0f, 606}, {206, 350.0f, 60.0f, 656},
        {207, 300.0f, 0.0f, 607}, {207, 300.0f, 150.0f, 657}, {208, 300.0f, 0.0f, 608}, {208, 300.0f, 150.0f, 658},
        {215, 300.0f, 0.0f, 615},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.height > 0.0f ? " in the air" : ""));
        Begin();
        Gessamy& g = Side(0);
        Gessamy& target = Side(1);
        PlayCard(c.card, 400.0f, c.distance, c.height);
        ASSERT_EQ(g.action, c.action);
        EXPECT_TRUE(HurtWithin(900, [&] {
            // The watchers fire only at an opponent already hurt: a blow without damage once they
            // are open.
            if (c.card == 208 && !target.IsInHurtAction() && WatchersOpen(g))
                target.SetAction(60);
        }));
        EXPECT_TRUE(g.hand.empty()) << "the card was used";
    }
}

}  // namespace
}  // namespace gessamy_test
