// Vantor's versions of the shared launches and flights: the follower (object 951) comes out once
// when the second sequence begins, the landings are on the floor height (but 76, 78 and 149),
// and the spinning flight 77 lands hard under weather 18's own way. The hurt actions keep the
// common pattern's shapes: sequence 0 lasts 8 frames.
#include <gtest/gtest.h>

#include <vector>

#include "battle/camera.h"
#include "battle/environment.h"
#include "fighters/vantor/vantor_movement_fixture.h"
#include "fighters/vantor/vantor_test_ids.h"

namespace vantor_test {
namespace {

// The followers alive in Vantor's pool.
int LiveFollowers(Vantor& f) {
    std::vector<CharacterObjectExBase*> objects;
    f.objects->GetObjects(objects);
    int count = 0;
    for (const CharacterObjectExBase* object : objects)
        count += object->action == kFollower && object->alive != 0 ? 1 : 0;
    return count;
}

// A launch as a hit gives it: the action's start values from these hit speeds, no hit-stop.
void Launch(Vantor& f, int16_t action, float knockX, float knockY) {
    f.knockbackX = knockX;
    f.knockbackY = knockY;
    f.SetAction(action);
    f.hitStop = 0;
}

TEST_F(VantorMovementFixture, TheFollowerComesOutWhenTheSecondSequenceBeginsBeforeOrAfterTheStep) {
    struct Case {
        int16_t action;
        float knockY;
        int frame;  // the frame the follower came out on; 0: never
    };
    // Sequence 1 begins with the step of frame 8: "after the step" tests see it on frame 8,
    // "before the step" ones on frame 9.
    const Case cases[] = {
        {71, 10.0f, 9}, {72, 10.0f, 0}, {73, -1.0f, 8}, {74, 10.0f, 9}, {75, -1.0f, 8}, {76, 0.0f, 8},
        {77, 10.0f, 9}, {78, 0.0f, 8},  {88, -1.0f, 8}, {145, 0.0f, 9}, {149, 0.0f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(600.0f, 400.0f);
        Launch(*vantor, c.action, 0.0f, c.knockY);
        std::vector<int> spawnFrames;
        for (int frame = 1; frame <= 20; ++frame) {
            const float x = vantor->x;
            const float y = vantor->y;
            for (const Spawn& follower : StepCountingSpawns(kFollower)) {
                spawnFrames.push_back(frame);
                EXPECT_EQ(follower.layer, 1);
                EXPECT_EQ(follower.x, x);
                EXPECT_EQ(follower.y, y);
            }
            EXPECT_EQ(vantor->followerObjectActive, LiveFollowers(*vantor)) << "frame " << frame;
        }
        EXPECT_EQ(spawnFrames, c.frame == 0 ? std::vector<int>{} : std::vector<int>{c.frame});
        vantor->objects->ReleaseAll();
        vantor->followerObjectActive = 0;
    }
}

TEST_F(VantorMovementFixture, ASecondHurtActionReplacesTheOneFollower) {
    Place(600.0f, 400.0f);
    Launch(*vantor, 71, 0.0f, 10.0f);
    std::vector<int> spawnFrames;
    for (int frame = 1; frame <= 30; ++frame) {
        if (frame == 10)
            Launch(*vantor, 71, 0.0f, 10.0f);
        if (!StepCountingSpawns(kFollower).empty())
            spawnFrames.push_back(frame);
        EXPECT_LE(LiveFollowers(*vantor), 1) << "frame " << frame;
        EXPECT_EQ(vantor->followerObjectActive, LiveFollowers(*vantor)) << "frame " << frame;
    }
    // The fresh launch sends the first one away; the new flight brings out its own.
    EXPECT_EQ(spawnFrames, (std::vector<int>{9, 18}));
}

TEST_F(VantorMovementFixture, TheHardLandingsBounceSpinsAboutTheBodysPivot) {
    Place(600.0f, 0.0f);
    vantor->downOffset[0] = 7;
    vantor->downOffset[1] = 9;
    vantor->SetAction(89);
    StepUntil([&] { return vantor->sequenceIndex == 1; }, 20);
    EXPECT_EQ(vantor->pivotOffsetX, 0.0f);
    EXPECT_EQ(vantor->pivotOffsetY, 85.0f);
}

TEST_F(VantorMovementFixture, HurtLandingsAreOnTheFloorHeightButTheWallFlightsAndTheSlowFallLandAtZero) {
    struct Case {
        int16_t action;
        float y;
        float knockY;
        int16_t landsInto;
        float landedY;
    };
    constexpr float kFloor = 40.0f;
    const Case cases[] = {
        {71, 100.0f, 0.0f, 97, kFloor}, {72, 100.0f, 0.0f, 97, kFloor},   {73, 100.0f, -10.0f, 97, kFloor},
        {74, 100.0f, 5.0f, 97, kFloor}, {75, 100.0f, -10.0f, 97, kFloor}, {76, kFloor, 0.0f, 97, 0.0f},
        {77, 100.0f, 0.0f, 97, kFloor}, {78, kFloor, 0.0f, 97, 0.0f},     {88, 100.0f, -10.0f, 89, kFloor},
        {89, 100.0f, 0.0f, 97, kFloor}, {145, kFloor, 0.0f, 97, kFloor},  {149, kFloor, 0.0f, 97, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(600.0f, c.y);
        Environment::SetFloorHeight(0.0f, 1279.0f, kFloor);
        if (c.action == 89) {
            // The hard landing's bounce leaves from sequence 1 with a quarter of the landing speed.
            vantor->actionCounters[0] = 0;
            vantor->actionCounters[1] = -400;
            vantor->SetActionSequence(89, 1);
            vantor->vy = 1.0f;
            vantor->ay = 0.25f;
        } else {
            Launch(*vantor, c.action, 0.0f, c.knockY);
        }
        ASSERT_GT(UpdateUntilActionChanges(), 0);
        EXPECT_EQ(vantor->action, c.landsInto);
        EXPECT_EQ(vantor->y, c.landedY);
    }
}

TEST_F(VantorMovementFixture, TheSpinningFlightLandsHardUnderWeather18WithAQuarterOffTheWeatherCounter) {
    struct Case {
        const char* name;
        uint8_t hardLanding;
        int32_t weather;
        int16_t landsInto;
        int16_t counter;
        float shake;
    };
    const Case cases[] = {
        {"weather 18's hard landing", 1, 18, 89, 749, 4.0f},
        {"a hard landing of another weather leaves the counter", 1, 5, 89, 999, 4.0f},
        {"an ordinary landing", 0, 18, 97, 999, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(600.0f, 100.0f);
        BattleStateInstance.weatherCounter = 999;
        CCameraInstance.SetShake(0.0f);
        Launch(*vantor, 77, 3.0f, 2.0f);
        vantor->hardLanding = c.hardLanding;
        vantor->weather = c.weather;
        ASSERT_GT(UpdateUntilActionChanges(), 0);
        EXPECT_EQ(vantor->action, c.landsInto);
        EXPECT_EQ(BattleStateInstance.weatherCounter, c.counter);
        EXPECT_EQ(CCameraInstance.shakeAmplitude, c.shake);
        EXPECT_EQ(vantor->rotationZ, 0.0f);
        EXPECT_EQ(vantor->vx, 0.0f);
        // The landing speeds, truncated to whole units, in hundredths.
        EXPECT_EQ(vantor->actionCounters[0], -300);
        EXPECT_EQ(vantor->actionCounters[1] % 100, 0);
        EXPECT_LT(vantor->actionCounters[1], 0);
    }
}

}  // namespace
}  // namespace vantor_test
