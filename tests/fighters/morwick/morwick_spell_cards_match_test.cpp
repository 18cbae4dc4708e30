// Each of Morwick's spell cards played from the hand in a match: it declares itself once (the card
// spent at its frame, not before) and hurts the opponent through the battle's own hit resolution;
// the stance and the weather cards do what they are for: the stance holds for 900 frames after the
// card, the whirlwinds end a weather in effect, the drain runs the weather gauge down, the grab
// seals the opponent's weather.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "fighters/morwick/morwick.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace morwick_test {
namespace {

using MorwickSpellCards = test_support::FighterMatchArena<Morwick>;

size_t CountObjects(const Morwick& m, int16_t action, int16_t sequence) {
    size_t n = 0;
    for (const CharacterObjectExBase* object : test_support::LiveObjectsOf(m, action))
        n += object->sequenceIndex == sequence ? 1 : 0;
    return n;
}

TEST_F(MorwickSpellCards, EachCardDeclaresItselfAndHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;
    };
    const Case cases[] = {
        {200, 600, 250.0f, 0.0f}, {201, 601, 100.0f, 0.0f}, {202, 602, 100.0f, 0.0f}, {203, 603, 250.0f, 0.0f},
        {204, 604, 250.0f, 0.0f}, {205, 605, 100.0f, 0.0f}, {207, 607, 250.0f, 0.0f}, {207, 657, 250.0f, 40.0f},
        {208, 608, 120.0f, 0.0f}, {209, 609, 200.0f, 0.0f}, {209, 659, 200.0f, 80.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Morwick& m = Side(0);
        PlayCard(k.card, 450.0f, k.distance, k.height);
        ASSERT_EQ(m.action, k.action);
        EXPECT_EQ(m.cardsInHand, 1) << "spent only as it is declared";
        EXPECT_TRUE(HurtWithin(700));
        EXPECT_EQ(m.cardsInHand, 0);
    }
}

// The stance: declared, it holds from its sequence 1 and for 900 frames after the card; taking a
// hit in it she neither flinches nor guards.
TEST_F(MorwickSpellCards, TheStanceHoldsForNineHundredFramesAfterTheCard) {
    Begin();
    Morwick& m = Side(0);
    PlayCard(206, 450.0f, 400.0f);
    ASSERT_EQ(m.action, 606);
    int frames = 0;
    for (; frames < 400 && m.action == 606; ++frames)
        harness->Tick();
    ASSERT_NE(m.action, 606);
    EXPECT_EQ(m.cardsInHand, 0);
    EXPECT_GE(m.stanceFrames, 895);
    EXPECT_LE(m.stanceFrames, 900);
    const int32_t left = m.stanceFrames;
    for (int i = 0; i < 100; ++i)
        harness->Tick();
    EXPECT_EQ(m.stanceFrames, left - 100);
    EXPECT_EQ(m.cardGainFactor, 0.0f);
    EXPECT_EQ(m.armourFactor, 0.0f);
}

// The whirlwinds: under a weather they end it at their release with a great whirlwind and four
// streaks; with none in effect one small whirlwind.
TEST_F(MorwickSpellCards, TheWhirlwindsEndAWeatherInEffect) {
    for (const bool weather : {false, true}) {
        SCOPED_TRACE(weather);
        Begin();
        Morwick& m = Side(0);
        if (weather) {
            BattleStateInstance.weather = 3;
            BattleStateInstance.weatherCounter = 800;
        } else {
            BattleStateInstance.weather = kWeatherNone;
        }
        PlayCard(204, 450.0f, 600.0f);
        ASSERT_EQ(m.action, 604);
        int great = 0;
        int small = 0;
        int streaks = 0;
        for (int i = 0; i < 200 && m.action == 604; ++i) {
            harness->Tick();
            great = std::max(great, static_cast<int>(CountObjects(m, 854, 6)));
            small = std::max(small, static_cast<int>(CountObjects(m, 854, 0)));
            streaks = std::max(streaks, static_cast<int>(CountObjects(m, 854, 7)));
        }
        EXPECT_EQ(great, weather ? 1 : 0);
        EXPECT_EQ(streaks, weather ? 4 : 0);
        EXPECT_EQ(small, weather ? 0 : 1);
        if (weather)
            EXPECT_LT(BattleStateInstance.weatherCounter, 800) << "the weather ended at the release";
    }
}

// The grab's throw: a quarter stronger under weather 1 (2500 against 2000); it seals the opponent's
// weather for 1200 frames.
TEST_F(MorwickSpellCards, TheGrabsThrowIsStrongerUnderWeatherOneAndSealsTheOpponentsWeather) {
    int32_t damage[2] = {};
    for (const int32_t weather : {1, 5}) {
        SCOPED_TRACE(weather);
        Begin();
        Morwick& m = Side(0);
        Morwick& target = Side(1);
        PlayCard(201, 450.0f, 100.0f);
        ASSERT_EQ(m.action, 601);
        int16_t lifeAtCatch = 0;
        bool thrown = false;
        for (int i = 0; i < 300 && m.action == 601 && !thrown; ++i) {
            BattleStateInstance.weather = weather;
            harness->Tick();
            if (lifeAtCatch == 0 && target.action == 102)
                lifeAtCatch = target.life;
            thrown = target.action == 74;
        }
        ASSERT_TRUE(thrown);
        damage[weather == 1 ? 0 : 1] = lifeAtCatch - target.life;
        EXPECT_GE(target.weatherSuppress, 1199);
    }
    ASSERT_GT(damage[1], 0);
    EXPECT_NEAR(static_cast<float>(damage[0]) / static_cast<float>(damage[1]), 1.25f, 0.02f);
}

}  // namespace
}  // namespace morwick_test
