// Tundrel's spell cards that catch the opponent, in a match: each played from the hand catches and
// hurts it (the long grab takes a spirit orb or drains it, the throws slam it), a catch close to a
// wall keeps the drag on the stage, the triple slam catches no opponent in the air, and a hold
// broken off by a hit lets the opponent fall and the camera go.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "fighters/tundrel/tundrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace tundrel_test {
namespace {

using namespace test_support::pad;

constexpr int16_t kHeldFar = 102;
constexpr int16_t kSpiritPerOrb = 200;

struct TundrelGrabCards : test_support::FighterMatchArena<Tundrel> {
    // Ticks until Tundrel, in the card `action`, has caught the opponent (at most 200 ticks).
    bool Caught(int16_t action) {
        Tundrel& t = Side(0);
        for (int i = 0; i < 200 && t.action == action; ++i) {
            harness->Tick();
            if (t.holdingOpponent != 0)
                return true;
        }
        return false;
    }
};

TEST_F(TundrelGrabCards, EachGrabCardFromTheHandCatchesAndHurtsTheOpponent) {
    struct Case {
        const char* what;
        int16_t card;
        float distance;
        int16_t action;
    };
    const Case cases[] = {
        {"the long grab", 201, 300.0f, 601},
        {"the draining long grab", 204, 300.0f, 604},
        {"the leaping throw", 203, 200.0f, 603},
        {"the triple slam", 208, 100.0f, 608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        Tundrel& t = Side(0);
        Tundrel& target = Side(1);
        PlayCard(c.card, 400.0f, c.distance);
        ASSERT_EQ(t.action, c.action);
        ASSERT_TRUE(Caught(c.action));
        EXPECT_TRUE(t.hand.empty()) << "the card was used";
        const int16_t life = target.life;
        const int16_t orbs = target.maxSpirit;
        for (int i = 0; i < 600 && t.action == c.action; ++i)
            harness->Tick();
        EXPECT_NE(t.action, c.action) << "it ends";
        EXPECT_EQ(t.holdingOpponent, 0);
        EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
        if (c.card == 201) {
            EXPECT_EQ(target.maxSpirit, orbs - kSpiritPerOrb) << "an orb lost";
        } else if (c.card == 204) {
            EXPECT_GT(t.spiritDrainFrames, 500);
        } else {
            EXPECT_LT(target.life, life - 2000);
        }
    }
}

// Caught near the right wall facing right, he stands at 750 at most, the opponent 510 ahead.
TEST_F(TundrelGrabCards, TheLongGrabKeepsTheDragOnTheStage) {
    Begin();
    Tundrel& t = Side(0);
    Tundrel& target = Side(1);
    PlayCard(201, 800.0f, 300.0f);
    t.direction = 1;
    ASSERT_TRUE(Caught(601));
    EXPECT_LE(t.x, 750.0f);
    EXPECT_FLOAT_EQ(target.x, t.x + 510.0f);
    EXPECT_EQ(target.action, kHeldFar);
}

// The drain takes 2 spirit a frame for 600 frames, on after the card has ended.
TEST_F(TundrelGrabCards, TheDrainOutlastsTheCard) {
    Begin();
    Tundrel& t = Side(0);
    Tundrel& target = Side(1);
    PlayCard(204, 400.0f, 300.0f);
    ASSERT_TRUE(Caught(604));
    for (int i = 0; i < 300 && t.spiritDrainFrames == 0; ++i)
        harness->Tick();
    ASSERT_GT(t.spiritDrainFrames, 0);
    for (int i = 0; i < 200 && t.action == 604; ++i)
        harness->Tick();
    ASSERT_NE(t.action, 604);
    target.spirit = target.maxSpirit;
    const int16_t before = target.spirit;
    harness->Tick();
    EXPECT_LE(target.spirit, before - 2);
}

// Only an opponent on its floor is caught by the triple slam: against one held in the air at the
// same distance as the catching case above the card runs its missed sequence and stands him up.
TEST_F(TundrelGrabCards, TheTripleSlamCatchesNoOpponentInTheAir) {
    Begin();
    Tundrel& t = Side(0);
    Tundrel& target = Side(1);
    PlayCard(208, 400.0f, 100.0f);
    ASSERT_EQ(t.action, 608) << "the card started";
    int ticks = 0;
    for (; ticks < 200 && t.action == 608; ++ticks) {
        target.y = 60.0f;
        target.vy = 0.0f;
        harness->Tick();
        ASSERT_EQ(t.holdingOpponent, 0);
        ASSERT_TRUE(target.action < 100 || target.action > 115) << "held: " << target.action;
        if (t.action == 608)
            ASSERT_LT(t.sequenceIndex, 3) << "a missed slam leaps nowhere";
    }
    EXPECT_GT(ticks, 7) << "the catch frame was reached";
    EXPECT_NE(t.action, 608) << "the missed card ends";
    EXPECT_TRUE(t.hand.empty()) << "the card was used";
}

// Tundrel hit in the middle of a hold: the opponent falls out of its held pose at once and the
// camera is let go.
TEST_F(TundrelGrabCards, AHoldBrokenOffByAHitLetsTheOpponentFallAndTheCameraGo) {
    struct Case {
        int16_t card;
        float distance;
        int16_t action;
        int ticksAfterCatch;
    };
    for (const Case& c : {Case{201, 300.0f, 601, 10}, Case{203, 200.0f, 603, 30}, Case{208, 100.0f, 608, 40}}) {
        SCOPED_TRACE(c.card);
        Begin();
        Tundrel& t = Side(0);
        Tundrel& held = Side(1);
        PlayCard(c.card, 400.0f, c.distance);
        ASSERT_TRUE(Caught(c.action));
        for (int i = 0; i < c.ticksAfterCatch && t.action == c.action; ++i)
            harness->Tick();
        ASSERT_EQ(t.action, c.action);
        t.SetAction(60);  // hit out of the card
        harness->Tick();
        EXPECT_EQ(t.holdingOpponent, 0);
        EXPECT_TRUE(held.action < 100 || held.action > 115) << "still held: " << held.action;
        EXPECT_TRUE(held.IsInHurtAction());
        EXPECT_EQ(CCameraInstance.forceXEnabled, 0);
        EXPECT_EQ(CCameraInstance.forceYEnabled, 0);
    }
}

// The triple slam puts its opponent in its held pose again on every frame it holds it, and starts
// the slammed pose once a slam: the weather forecast that pose's landing moves on moves once at
// each of the two slams, not once a tick of the slam's frame.
TEST_F(TundrelGrabCards, TheTripleSlamPosesItsOpponentEachFrameAndSlamsItOnceASlam) {
    Begin();
    Tundrel& t = Side(0);
    Tundrel& held = Side(1);
    PlayCard(208, 400.0f, 100.0f);
    ASSERT_TRUE(Caught(608));
    ASSERT_EQ(BattleStateInstance.weather, kWeatherNone);
    int forecastMoves = 0;
    int heldFrames = 0;
    for (int i = 0; i < 600 && t.action == 608; ++i) {
        const int32_t forecast = BattleStateInstance.forecastWeather;
        harness->Tick();
        const int16_t s = t.sequenceIndex;
        if (t.action == 608 && (s == 5 || s == 8))
            forecastMoves += BattleStateInstance.forecastWeather != forecast ? 1 : 0;
        if (t.action == 608 && (s == 2 || s == 3 || s == 6 || s == 9)) {
            ++heldFrames;
            EXPECT_LE(held.sequenceElapsed, 1u) << "sequence " << s << " left the pose running";
        }
    }
    EXPECT_GT(heldFrames, 20);
    EXPECT_EQ(forecastMoves, 2);
}

}  // namespace
}  // namespace tundrel_test
