// The objects of Quessa's spell cards, spawned by hand beside her and updated one frame at a time:
// where they ride, when they let go and how they leave the screen.
#include <gtest/gtest.h>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "quessa_object_fixture.h"

namespace quessa_test {
namespace {

using QuessaSpellCardObjects = QuessaObjects;

// A circling orb of 604 is still placed around her frame point on the frame she reaches her
// sequence 4, and falls free from the next: it lets go where she last held it.
TEST_F(QuessaSpellCardObjects, ACirclingOrbIsPlacedOnTheFrameItIsReleased) {
    Quessa& q = Start();
    q.SetAction(604);
    q.SetSequence(3);
    QuessaObject* orb = Spawn(854, 300.0f, 100.0f, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(orb, nullptr);
    orb->Update();
    ASSERT_EQ(orb->objectCounters[0], 0);
    q.SetSequence(4);
    q.x += 60.0f;
    orb->Update();
    EXPECT_EQ(orb->objectCounters[0], 1) << "released";
    const float pointX = static_cast<float>(q.FramePointX(kFrameSpawnPoint));
    const float pointY = static_cast<float>(q.FramePointY(kFrameSpawnPoint));
    EXPECT_FLOAT_EQ(orb->x, q.x + 0.5f * orb->P(1) * CosDeg(-orb->P(0)) + pointX);
    EXPECT_FLOAT_EQ(orb->y, q.y - pointY + orb->P(1) * SinDeg(-orb->P(0)));
    const float heldX = orb->x;
    const float heldY = orb->y;
    q.x += 60.0f;
    orb->Update();
    EXPECT_FLOAT_EQ(orb->x, heldX) << "free: it no longer follows her";
    EXPECT_FLOAT_EQ(orb->y, heldY - 0.15f) << "and starts to fall";
}

// The flare at a beam's root shrinks away once its beam has gone, instead of staying on screen.
TEST_F(QuessaSpellCardObjects, ARootFlareWithoutItsBeamShrinksAway) {
    Start();
    QuessaObject* flare = Spawn(854, 300.0f, 100.0f, {0.0f, 0.0f, 6.0f});
    ASSERT_NE(flare, nullptr);
    ASSERT_EQ(flare->parent, nullptr);
    const float scale = flare->scaleX;
    flare->Update();
    EXPECT_FLOAT_EQ(flare->scaleX, 0.85f * scale);
    int frames = 1;
    while (flare->alive != 0 && frames < 200) {
        flare->Update();
        ++frames;
    }
    EXPECT_EQ(flare->alive, 0);
}

// The giant laser's charge orb strikes once: a contact re-arms its hit result 5 frames later but
// leaves its spent hit spent (the laser it turns into strikes every 5 frames).
TEST_F(QuessaSpellCardObjects, TheChargeOrbStrikesOnce) {
    Quessa& q = Start();
    q.action = 619;
    q.sequenceIndex = 3;
    QuessaObject* orb = Spawn(869, 400.0f, 100.0f, {0.0f, 0.0f, 10.0f});
    ASSERT_NE(orb, nullptr);
    for (int frame = 0; frame < 40 && orb->objectCounters[0] == 0; ++frame)
        orb->Update();
    ASSERT_EQ(orb->objectCounters[0], 1) << "charged";
    EXPECT_EQ(orb->hitCounter, 1);
    orb->hitResult = 1;  // it touched the opponent, spending its hit
    orb->hitCounter = 0;
    for (int frame = 0; frame < 5; ++frame)
        orb->Update();
    EXPECT_EQ(orb->hitResult, 0);
    EXPECT_EQ(orb->hitCounter, 0);
}

// The giant fused bomb goes at once on a clash it overran, also as its blast.
TEST_F(QuessaSpellCardObjects, TheGiantBombGoesOnAnOverrunClash) {
    Start();
    for (const float sequence : {0.0f, 1.0f}) {
        SCOPED_TRACE(sequence);
        QuessaObject* bomb = Spawn(864, 400.0f, 100.0f, {0.0f, 0.0f, sequence});
        ASSERT_NE(bomb, nullptr);
        bomb->hitResult = 5;
        bomb->Update();
        EXPECT_EQ(bomb->alive, 0);
    }
}

}  // namespace
}  // namespace quessa_test
