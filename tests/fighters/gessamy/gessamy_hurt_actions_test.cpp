// Gessamy knocked about and relocated: her follower comes out as a flight's second sequence
// begins, one at a time, and goes (letting her bring out a new one) when she is back on her feet;
// her back dash against a wall takes her through it and back in from beyond the other wall; and as
// a story opponent her in-place relocation can enter the story instead of coming out of her gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "gessamy_fixture.h"

namespace gessamy_test {
namespace {

using GessamyKnockedAbout = GessamyFixture;

TEST_F(GessamyKnockedAbout, OneFollowerStaysWithHerWhileSheIsKnockedAbout) {
    for (const int16_t launch : {71, 73, 74, 145}) {
        SCOPED_TRACE(launch);
        Gessamy& g = Start();
        size_t most = 0;
        bool seen = false;
        for (int twice = 0; twice < 2; ++twice) {
            g.knockbackX = 6.0f;
            g.knockbackY = 12.0f;
            g.y = 150.0f;
            g.SetAction(launch);
            for (int i = 0; i < 240 && g.action != kActionStand; ++i) {
                harness.Step();
                most = std::max(most, Objects(999).size());
                seen = seen || !Objects(999).empty();
                EXPECT_EQ(g.followerAlive, Objects(999).empty() ? 0 : 1) << "frame " << i;
            }
        }
        EXPECT_TRUE(seen);
        EXPECT_LE(most, 1u);
        g.SetAction(kActionStand);
        harness.Step(2);
        EXPECT_TRUE(Objects(999).empty());
        EXPECT_EQ(g.followerAlive, 0);
    }
}

// Her knock-down landings: which land bounce (weather 18's hard landings, and 88 always), how hard
// the camera shakes, and which cut the weather counter by a quarter.
TEST_F(GessamyKnockedAbout, HerKnockDownLandingsBounceShakeAndCutTheWeatherAsEachSays) {
    struct Case {
        int16_t action;
        uint8_t hardLanding;
        int16_t landsInto;
        int16_t counter;
        float shake;
    };
    const Case cases[] = {
        {73, 0, 97, 999, 2.0f}, {73, 1, 89, 749, 5.0f}, {75, 0, 97, 999, 2.0f},  {77, 0, 97, 999, 2.0f},
        {77, 1, 89, 749, 2.0f}, {88, 0, 89, 999, 5.0f}, {145, 1, 97, 999, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " hard " << int{c.hardLanding});
        Gessamy& g = Start();
        g.knockbackX = 3.0f;
        g.knockbackY = 0.0f;
        g.SetAction(c.action);
        g.y = 0.0f;
        g.vy = -3.0f;
        g.hardLanding = c.hardLanding;
        g.weather = 18;
        BattleStateInstance.weatherCounter = 999;
        CCameraInstance.SetShake(0.0f);
        // The landing speed kept for the bounce, truncated to whole units, in hundredths.
        const int landingSpeedX = static_cast<int>(g.vx) * 100;
        g.Update();
        EXPECT_EQ(g.action, c.landsInto);
        EXPECT_EQ(BattleStateInstance.weatherCounter, c.counter);
        EXPECT_EQ(CCameraInstance.shakeAmplitude, c.shake);
        EXPECT_EQ(g.actionCounters[0], landingSpeedX);
    }
}

// A rising flight past its top turns into its falling sequence and that is all of its frame; the
// follower comes out first, except in 72, which turns before it would.
TEST_F(GessamyKnockedAbout, ARisingFlightPastItsTopOnlyTurnsIntoItsFall) {
    for (const auto& [launch, follower] : {std::pair{71, true}, {72, false}, {74, true}, {145, true}}) {
        SCOPED_TRACE(launch);
        Gessamy& g = Start();
        g.SetAction(static_cast<int16_t>(launch));
        g.SetSequence(1);
        g.y = 200.0f;
        g.vy = 1.0f;
        g.Update();
        EXPECT_EQ(g.sequenceIndex, 2);
        EXPECT_EQ(g.vy, 1.0f);
        EXPECT_EQ(g.followerAlive, follower ? 1 : 0);
        EXPECT_EQ(Objects(999).size(), follower ? 1u : 0u);
    }
}

// Off a wall she is turned round first, and her follower comes out facing her new way.
TEST_F(GessamyKnockedAbout, OffAWallTheFollowerFacesHerNewWay) {
    for (const int16_t off : {int16_t{76}, int16_t{78}}) {
        SCOPED_TRACE(off);
        Gessamy& g = Start();
        g.y = 300.0f;
        g.direction = 1;
        g.SetAction(off);
        g.hitStop = 0;
        for (int i = 0; i < 120 && Objects(999).empty() && g.action == off; ++i)
            g.Update();
        ASSERT_EQ(Objects(999).size(), 1u);
        EXPECT_EQ(g.direction, -1);
        EXPECT_EQ(Objects(999).front()->direction, -1);
    }
}

// The bounce brings the follower out at once, in front of her.
TEST_F(GessamyKnockedAbout, TheBounceBringsOutTheFollowerAtItsStart) {
    Gessamy& g = Start();
    g.SetAction(89);
    ASSERT_EQ(Objects(999).size(), 1u);
    EXPECT_EQ(Objects(999).front()->layer, 1);
    EXPECT_EQ(g.followerAlive, 1);
}

// With the wall right behind her the back dash takes her into it, and a carrier brings her back in
// from beyond the other wall, facing its way.
TEST_F(GessamyKnockedAbout, TheBackDashAgainstAWallComesOutBeyondTheOtherOne) {
    Gessamy& g = Start();
    g.x = 40.0f;
    g.SetAction(201);
    g.SetSequence(4);
    bool carried = false;
    for (int i = 0; i < 400 && g.action == 201; ++i) {
        harness.Step();
        for (GessamyObject* o : Objects(849))
            carried = carried || o->sequenceIndex == 1;
    }
    EXPECT_TRUE(carried);
    EXPECT_EQ(g.action, kActionStand);
    EXPECT_GT(g.x, 1000.0f);
    EXPECT_EQ(g.direction, -1);
}

// A story Gessamy whose head card is one of the story cards 16..19 leaves the in-place relocation
// at its frame 10 for the story entrance 750 in the middle of the stage, unseen; any other comes
// out of her gate.
TEST_F(GessamyKnockedAbout, TheStoryRelocationEntersTheStoryWithCards16To19) {
    for (const int16_t card : {int16_t{16}, int16_t{19}, int16_t{20}}) {
        SCOPED_TRACE(card);
        Gessamy& g = Start();
        g.controlMode = 2;
        HandCard held;
        held.id = card;
        held.cost = 1;
        g.hand.push_back(held);
        g.cardsInHand = 1;
        g.SetAction(199);
        for (int i = 0; i < 60 && g.action == 199 && g.frameIndex < 10; ++i)
            harness.Step();
        const bool story = card <= 19;
        EXPECT_EQ(g.action, story ? 750 : 199);
        if (story) {
            EXPECT_FLOAT_EQ(g.x, 640.0f);
            EXPECT_EQ(g.colour >> 24, 0u);
        }
    }
}

}  // namespace
}  // namespace gessamy_test
