// The storm grab 606 in a match: a dash that catches pins the camera on the opponent, blows the
// storm's beams at it from the sides of the stage (the first from the side away from the
// opponent's half), rises, lets the camera go and lands; a dash that misses falls and stands; a
// storm left before its rise lets go of the camera.
#include <gtest/gtest.h>

#include <set>

#include "battle/camera.h"
#include "fighter/character_object_manager.h"
#include "fighters/pirrel/pirrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace pirrel_test {
namespace {

using PirrelStormGrab = test_support::FighterMatchArena<Pirrel>;

constexpr int16_t kStormGrab = 606;
constexpr int16_t kBeam = 856;

bool CameraPinned() {
    return CCameraInstance.forceXEnabled != 0 || CCameraInstance.forceYEnabled != 0 ||
           CCameraInstance.forceScaleEnabled != 0;
}

struct PirrelStormGrabRun : PirrelStormGrab {
    // Card 206 played at x `at` with the opponent `distance` ahead; ticks until she is in sequence
    // `sequence` of the storm grab (false when she never got there).
    bool PlayUntil(float at, float distance, int16_t sequence, int ticks = 200) {
        PlayCard(206, at, distance);
        Pirrel& p = Side(0);
        p.direction = distance > 0.0f ? int8_t{1} : int8_t{-1};
        Side(1).direction = static_cast<int8_t>(-p.direction);
        for (int i = 0; i < ticks; ++i) {
            harness->Tick();
            if (p.action == kStormGrab && p.sequenceIndex == sequence)
                return true;
        }
        return false;
    }

    // The beams of the storm's streams seen so far, by object, with the side each came from.
    std::set<const CharacterObjectExBase*> seen;
    int fromRight = 0;
    int fromLeft = 0;
    int firstSide = 0;
    void CountNewBeams() {
        for (const CharacterObjectExBase* o : test_support::LiveObjectsOf(Side(0), kBeam)) {
            if (o->sequenceIndex < 1 || o->sequenceIndex > 3 || !seen.insert(o).second)
                continue;
            (o->direction < 0 ? fromRight : fromLeft) += 1;
            if (firstSide == 0)
                firstSide = o->direction < 0 ? 1 : -1;
        }
    }
};

TEST_F(PirrelStormGrabRun, ACaughtOpponentIsStormedFromBothSidesAndTheCameraLetGoAfterTheRise) {
    struct Case {
        float at;
        float distance;
        int firstSide;  // 1 right, -1 left
    };
    // The opponent caught in the left half of the stage, or in the right one.
    for (const Case c : {Case{350.0f, -150.0f, -1}, Case{900.0f, 150.0f, 1}}) {
        SCOPED_TRACE(c.at);
        Begin();
        Pirrel& p = Side(0);
        ASSERT_TRUE(PlayUntil(c.at, c.distance, 5)) << "caught";
        EXPECT_EQ(p.cardsInHand, 0) << "the card is spent";
        EXPECT_TRUE(CameraPinned());
        EXPECT_FLOAT_EQ(CCameraInstance.forcedScale, 0.5f);
        seen.clear();
        float opponentAtStorm = -1.0f;
        for (int i = 0; i < 500 && p.action == kStormGrab && p.sequenceIndex <= 6; ++i) {
            harness->Tick();
            CountNewBeams();
            if (p.sequenceIndex == 6) {
                if (opponentAtStorm < 0.0f)
                    opponentAtStorm = Side(1).x;
                EXPECT_TRUE(CameraPinned());
            }
        }
        EXPECT_EQ(opponentAtStorm >= 640.0f ? 1 : -1, c.firstSide) << opponentAtStorm;
        EXPECT_EQ(firstSide, c.firstSide);
        EXPECT_GT(fromRight, 5);
        EXPECT_GT(fromLeft, 5);
        for (int i = 0; i < 60 && p.sequenceIndex == 7; ++i)
            harness->Tick();
        EXPECT_EQ(p.sequenceIndex, 8) << "falling after the rise";
        EXPECT_FALSE(CameraPinned());
        for (int i = 0; i < 400 && p.action == kStormGrab; ++i)
            harness->Tick();
        EXPECT_EQ(p.action, kActionStand);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        fromRight = fromLeft = firstSide = 0;
    }
}

// Beyond the dash's reach she falls, lands and stands, the camera never pinned.
TEST_F(PirrelStormGrabRun, AMissedDashFallsAndStands) {
    Begin();
    Pirrel& p = Side(0);
    ASSERT_TRUE(PlayUntil(100.0f, 1000.0f, 2)) << "missed";
    bool landed = false;
    for (int i = 0; i < 300 && p.action == kStormGrab; ++i) {
        harness->Tick();
        landed = landed || p.sequenceIndex == 4;
        EXPECT_FALSE(CameraPinned());
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(p.action, kActionStand);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

// Knocked out of the storm before its rise, she lets the camera go.
TEST_F(PirrelStormGrabRun, AStormLeftBeforeItsRiseLetsTheCameraGo) {
    Begin();
    Pirrel& p = Side(0);
    ASSERT_TRUE(PlayUntil(450.0f, 150.0f, 6, 300));
    harness->Tick();
    ASSERT_TRUE(CameraPinned());
    p.SetAction(kActionFirstHurt);
    harness->Tick();
    EXPECT_FALSE(CameraPinned());
}

// Waggling the stick lifts her at most 14.9 a frame; left alone she sinks by 0.1 a frame.
TEST_F(PirrelStormGrabRun, WagglingTheStickLiftsHer) {
    Begin();
    Pirrel& p = Side(0);
    ASSERT_TRUE(PlayUntil(450.0f, 150.0f, 6, 300));
    p.vy = 14.5f;
    p.actionValues[0] = 1.0f;
    p.stickX = -1;
    p.UpdateStormGrab();
    EXPECT_FLOAT_EQ(p.vy, 14.9f) << "capped at 15 before the 0.1";
    EXPECT_FLOAT_EQ(p.actionValues[0], -1.0f);
    p.stickX = -3;  // the same side held: no lift
    p.UpdateStormGrab();
    EXPECT_FLOAT_EQ(p.vy, 14.8f);
}

}  // namespace
}  // namespace pirrel_test
