// Clovan's spell cards that strike: each, played from the hand, declares itself (the card spent at
// its frame, not before) and hurts the opponent through the battle's own hit resolution; the ball
// bursts into eight satellites on a growing orbit, and the great orb fades at once when she is
// knocked out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "clovan_fixture.h"
#include "fighters/clovan/clovan.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace clovan_test {
namespace {

using ClovanSpellCards = test_support::FighterMatchArena<Clovan>;

TEST_F(ClovanSpellCards, EachCardDeclaresItselfAndHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;
        float targetHeldAt;  // the opponent held this high (0: standing)
    };
    // The great orb rises from 360 up: it meets an opponent in the air.
    const Case cases[] = {{200, 600, 250.0f, 0.0f, 0.0f},  {200, 650, 250.0f, 120.0f, 0.0f},
                          {201, 601, 150.0f, 0.0f, 0.0f},  {202, 602, 100.0f, 0.0f, 0.0f},
                          {203, 603, 60.0f, 0.0f, 330.0f}, {206, 606, 250.0f, 0.0f, 0.0f},
                          {209, 609, 40.0f, 0.0f, 0.0f},   {210, 610, 150.0f, 0.0f, 0.0f},
                          {210, 660, 100.0f, 60.0f, 0.0f},   {211, 611, 250.0f, 0.0f, 0.0f},
                          {211, 661, 250.0f, 120.0f, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Clovan& c = Side(0);
        PlayCard(k.card, 450.0f, k.distance, k.height);
        ASSERT_EQ(c.action, k.action);
        EXPECT_EQ(c.cardsInHand, 1) << "spent only as it is declared";
        Clovan& target = Side(1);
        EXPECT_TRUE(HurtWithin(300, [&] {
            if (k.targetHeldAt > 0.0f && !target.IsInHurtAction()) {
                target.y = k.targetHeldAt;
                target.vy = 0.0f;
            }
        }));
        EXPECT_EQ(c.cardsInHand, 0);
    }
}

using ClovanCardObjects = ClovanFixture;

// Spawned at speed 25 the ball slows by 1 a frame and bursts on its 25th frame into eight
// satellites and a flash; a satellite's orbit in its n-th frame is 250 x (1 - 0.96^(n - 1)).
TEST_F(ClovanCardObjects, TheBallBurstsIntoSatellitesOnAGrowingOrbit) {
    Clovan& c = Start();
    c.SpawnObject(850, 300.0f, 300.0f, 1, 1, 0.0f, 25.0f, 0.0f);
    ClovanObject* ball = Objects(850, 0).front();
    int frames = 0;
    while (frames < 60 && ball->alive != 0) {
        ball->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    ASSERT_EQ(Objects(850, 1).size(), 8u);
    EXPECT_EQ(Objects(850, 4).size(), 1u);
    ClovanObject* satellite = Objects(850, 1).front();
    for (int n = 1; n <= 10; ++n)
        satellite->Update();
    EXPECT_NEAR(satellite->P(1), 250.0f * (1.0f - std::pow(0.96f, 9.0f)), 0.01f);
}

// The great orb grows in four frames and rises from that fourth frame on: 0.1, 0.2, 0.3 ... a frame.
TEST_F(ClovanCardObjects, TheGreatOrbRisesFromTheFrameItIsFullyGrown) {
    Clovan& c = Start();
    c.SpawnObject(853, 300.0f, 360.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ClovanObject* orb = Objects(853, 0).front();
    for (int i = 0; i < 3; ++i)
        orb->Update();
    EXPECT_EQ(orb->objectCounters[0], 0) << "still growing";
    EXPECT_FLOAT_EQ(orb->y, 360.0f);
    orb->Update();
    EXPECT_EQ(orb->objectCounters[0], 1);
    EXPECT_FLOAT_EQ(orb->vy, 0.1f);
    EXPECT_NEAR(orb->y, 360.1f, 1e-3f);
    orb->Update();
    EXPECT_NEAR(orb->y, 360.3f, 1e-3f);
}

// The pillar's ring fades by 15 and ends when its fade reaches 15, not a frame later at 0.
TEST_F(ClovanCardObjects, ThePillarsRingEndsAsItsFadeReachesItsStep) {
    Clovan& c = Start();
    auto* ring = static_cast<ClovanObject*>(c.SpawnObject(852, 300.0f, 100.0f, 1, 1, 0.0f, 0.0f, 6.0f));
    int frames = 0;
    while (ring->alive != 0 && frames < 40) {
        ring->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 17) << "255, 240, ..., 30, 15: the 17th frame ends it";
}

// When she is knocked out the rising orb fades at once, and its core is spent the frame after.
TEST_F(ClovanCardObjects, TheGreatOrbFadesWhenSheIsKnockedOut) {
    Clovan& c = Start();
    c.SpawnObject(853, 300.0f, 360.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    ClovanObject* orb = Objects(853, 0).front();
    for (int i = 0; i < 6; ++i)
        orb->Update();
    ASSERT_EQ(orb->objectCounters[0], 1) << "rising";
    ASSERT_EQ(Objects(853, 2).size(), 1u);
    ClovanObject* core = Objects(853, 2).front();
    core->Update();
    EXPECT_GT(core->hitCounter, 0);
    c.life = 0;
    orb->Update();
    EXPECT_EQ(orb->objectCounters[0], 2);
    core->Update();
    EXPECT_EQ(core->hitCounter, 0);
}

}  // namespace
}  // namespace clovan_test
