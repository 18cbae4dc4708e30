// Lirrow's knife barrages in a mirror match run by the game's battle manager: each card played from
// the hand hurts the opponent through the battle's hit resolution, and a time stop holds the
// opponent where it stood.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "lirrow_fixture.h"
#include "support/fighter_arena.h"

namespace lirrow_test {
namespace {

using test_support::pad::kCard;

struct LirrowSpellCardsInAMatch : LirrowInAMatch {
    // Both standing `apart` from each other, full life and spirit, her hand {card}; the card
    // button pressed in the next frame.
    void PlayFromHand(int16_t card, float apart) {
        Lirrow& her = Side(0);
        Lirrow& opponent = Side(1);
        her.objects->ReleaseAll();
        opponent.objects->ReleaseAll();
        her.SetAction(kActionStand);
        opponent.SetAction(kActionStand);
        her.x = 200.0f;
        her.y = 0.0f;
        opponent.x = 200.0f + apart;
        opponent.y = 0.0f;
        her.direction = 1;
        opponent.direction = -1;
        her.life = her.maxLife;
        opponent.life = opponent.maxLife;
        her.ownTimeStopTimer = 0;
        her.slowTimeTimer = 0;
        her.hand = {HandCard{card, 1, {}}};
        her.cardsInHand = 1;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.push_back(kCard);
        harness.SetInputScript(0, script);
    }
};

TEST_F(LirrowSpellCardsInAMatch, TheKnifeBarragesHurtTheOpponent) {
    struct Case {
        int16_t card;
        float apart;
    };
    const Case cases[] = {{212, 300}, {200, 400}, {202, 200}, {203, 400}, {205, 200},
                          {206, 300}, {207, 300}, {208, 500}, {210, 500}, {211, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        PlayFromHand(c.card, c.apart);
        Lirrow& her = Side(0);
        Character& opponent = Side(1);
        const int16_t life = opponent.life;
        bool started = false;
        for (int frame = 0; frame < 600 && opponent.life == life; ++frame) {
            harness.Tick();
            started = started || her.action == c.card + 400;
        }
        EXPECT_TRUE(started);
        EXPECT_LT(opponent.life, life);
        for (int frame = 0; frame < 300 && her.action != kActionStand; ++frame)
            harness.Tick();
    }
}

TEST_F(LirrowSpellCardsInAMatch, TheTimeStopHoldsTheOpponentInPlace) {
    PlayFromHand(204, 300);
    Lirrow& her = Side(0);
    Lirrow& opponent = Side(1);
    for (int frame = 0; frame < 300 && her.ownTimeStopTimer == 0; ++frame)
        harness.Tick();
    ASSERT_GT(her.ownTimeStopTimer, 0);
    opponent.SetAction(kActionWalkForward);
    const float x = opponent.x;
    for (int frame = 0; frame < 100; ++frame)
        harness.Tick();
    EXPECT_FLOAT_EQ(opponent.x, x);
    EXPECT_EQ(opponent.filterMode, 1);
}

}  // namespace
}  // namespace lirrow_test
