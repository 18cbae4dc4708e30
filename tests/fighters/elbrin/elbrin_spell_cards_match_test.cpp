// Each of Elbrin's spell cards played from the hand in a match, on the ground and in the air: it is
// declared once (the opponent stopped for 40 frames, one card gone from the hand) and hurts the
// opponent through the battle's own hit resolution and his real objects; the cards whose moves he
// does not have start nothing and stay in the hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "fighters/elbrin/elbrin.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace elbrin_test {
namespace {

using ElbrinCardsInAMatch = test_support::FighterMatchArena<Elbrin>;

// The card at the head of a hand of two, its second a card he has no move for.
constexpr int16_t kCardWithoutMove = 209;

// Player 1 at x 400 (`height` up, falling for a tick) with player 2 `distance` ahead presses the
// card button with `card` at the head of the hand.
void PlayFromHand(ElbrinCardsInAMatch& arena, int16_t card, float distance, float height) {
    Elbrin& e = arena.Side(0);
    e.x = 400.0f;
    arena.Side(1).x = 400.0f + distance;
    e.spirit = 1000;
    if (height > 0.0f) {
        e.y = height;
        e.SetAction(kActionFall);
        arena.harness->Tick();
    }
    test_support::PressCardButton(e, {card, kCardWithoutMove});
}

TEST_F(ElbrinCardsInAMatch, EachSpellCardIsDeclaredOnceAndHurts) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;  // his, 0 on the floor
    };
    // The aura hurts through the charges it plants once 610 is over, and in 660: close by. The
    // air volley and rings fly level or spread on a flat ellipse: thrown from low.
    const Case cases[] = {
        {200, 600, 300.0f, 0.0f},   {200, 650, 300.0f, 40.0f}, {201, 601, 250.0f, 0.0f}, {202, 602, 200.0f, 0.0f},
        {202, 652, 200.0f, 150.0f}, {203, 603, 300.0f, 0.0f},   {204, 604, 100.0f, 0.0f}, {204, 654, 100.0f, 150.0f},
        {205, 605, 150.0f, 0.0f},   {205, 655, 150.0f, 40.0f}, {206, 606, 150.0f, 0.0f}, {207, 607, 200.0f, 0.0f},
        {208, 608, 150.0f, 0.0f},   {210, 610, 60.0f, 0.0f},    {210, 660, 60.0f, 120.0f}, {213, 613, 300.0f, 0.0f},
        {213, 663, 300.0f, 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Begin();
        Elbrin& e = Side(0);
        PlayFromHand(*this, c.card, c.distance, c.height);
        ASSERT_EQ(e.action, c.action);
        EXPECT_EQ(e.hand.size(), 2u) << "spent only as it is declared";
        int frozenFor = 0;
        const auto watch = [&] { frozenFor = std::max<int>(frozenFor, e.opponentFreeze); };
        EXPECT_TRUE(HurtWithin(500, watch));
        for (int i = 0; i < 400 && e.action == c.action; ++i)
            harness->Tick();
        EXPECT_EQ(frozenFor, 40);
        ASSERT_EQ(e.hand.size(), 1u) << "spent once";
        EXPECT_EQ(e.hand.front().id, kCardWithoutMove);
    }
}

// Cards whose moves he does not have (and 203's air form, which is 603 from its third sequence,
// aside) start nothing on the ground or in the air and stay in the hand.
TEST_F(ElbrinCardsInAMatch, CardsWithoutAMoveStartNothing) {
    for (const float height : {0.0f, 150.0f}) {
        for (const int16_t card : {int16_t{209}, int16_t{211}, int16_t{212}, int16_t{214}, int16_t{219}}) {
            SCOPED_TRACE(testing::Message() << card << " at height " << height);
            Begin();
            Elbrin& e = Side(0);
            PlayFromHand(*this, card, 300.0f, height);
            EXPECT_LT(e.action, 600);
            EXPECT_EQ(e.hand.size(), 2u);
        }
    }
}

// From the air card 203 starts the diving barrage at its hang, declared there, unpaid by spirit.
TEST_F(ElbrinCardsInAMatch, TheAirBarrageStartsAtItsHang) {
    Begin();
    Elbrin& e = Side(0);
    PlayFromHand(*this, 203, 300.0f, 200.0f);
    ASSERT_EQ(e.action, 603);
    EXPECT_EQ(e.sequenceIndex, 2);
    const int16_t spirit = e.spirit;
    EXPECT_TRUE(HurtWithin(300));
    EXPECT_EQ(e.hand.size(), 1u);
    EXPECT_GE(e.spirit, spirit);
}

// The aura's gauge lock is held at 180 frames while 610 runs and counts down 180 frames after it,
// his card gauge standing still meanwhile; the aura then fades out. Another spell card ends the
// lock at once.
TEST_F(ElbrinCardsInAMatch, TheAuraTimerRunsOutAfterTheCard) {
    Begin();
    Elbrin& e = Side(0);
    PlayFromHand(*this, 210, 700.0f, 0.0f);
    ASSERT_EQ(e.action, 610);
    for (int i = 0; i < 200 && e.action == 610; ++i) {
        harness->Tick();
        if (e.cardSpellTimer != 0)
            EXPECT_EQ(e.cardSpellTimer, Elbrin::kCardSpellFrames);
    }
    ASSERT_EQ(e.cardSpellTimer, Elbrin::kCardSpellFrames);
    ASSERT_EQ(test_support::LiveObjectsOf(e, 860).empty(), false);
    const int16_t gauge = e.cardGauge;
    int frames = 0;
    while (frames < 400 && e.cardSpellTimer > 0) {
        e.cardGauge = gauge;
        e.AddCardGaugeScaled(50);
        EXPECT_EQ(e.cardGauge, gauge);
        harness->Tick();
        ++frames;
    }
    EXPECT_EQ(frames, Elbrin::kCardSpellFrames);
    bool auraGone = false;
    for (int i = 0; i < 60 && !auraGone; ++i) {
        harness->Tick();
        auraGone = true;
        for (const CharacterObjectExBase* o : test_support::LiveObjectsOf(e, 860))
            auraGone = auraGone && o->sequenceIndex != 0;
    }
    EXPECT_TRUE(auraGone);

    Begin();
    Elbrin& again = Side(0);
    PlayFromHand(*this, 210, 700.0f, 0.0f);
    for (int i = 0; i < 200 && again.action == 610; ++i)
        harness->Tick();
    ASSERT_GT(again.cardSpellTimer, 0);
    PlayFromHand(*this, 200, 700.0f, 0.0f);
    ASSERT_EQ(again.action, 600);
    harness->Tick();
    EXPECT_EQ(again.cardSpellTimer, 0);
}

}  // namespace
}  // namespace elbrin_test
