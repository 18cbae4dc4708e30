// The knives of Lirrow's normals and the guard effect: flights, deflections, re-arming, the
// bounce, the glow children, the guard effect's life and the effects that pause with her.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_manager_base.h"
#include "lirrow_fixture.h"
#include "support/owner_hit_stop.h"

namespace lirrow_test {
namespace {

using LirrowKnives = LirrowFixture;

LirrowObject* Spawn(Lirrow& f, int16_t action, float y, float angle, float speed, float sequence) {
    return static_cast<LirrowObject*>(f.SpawnObject(action, f.x, y, f.direction, 1, angle, speed, sequence));
}

// A guarded or clashing knife turns back at once with a rebound of -(0.5 - 0.01 n) of its speed;
// a knife that hit shows its spark.
TEST_F(LirrowKnives, AVolleyKnifeTurnsBackOffAGuardAndSparksOnAHit) {
    Lirrow& f = StartVersusDummy();
    for (const int32_t result : {kHitGuarded, kHitGrazed, kHitClashLost, kHitClashHeld, kHitLanded}) {
        SCOPED_TRACE(result);
        LirrowObject* knife = Spawn(f, 800, 200.0f, 0.0f, 5.0f, 0.0f);
        harness.Step();
        const float speed = knife->P(1);  // the speed of its next aim
        ASSERT_GT(knife->vx, 0.0f);
        knife->hitResult = result;
        harness.Step();
        if (result == kHitLanded) {
            EXPECT_EQ(knife->frameIndex, 1);
        } else {
            EXPECT_EQ(knife->frameIndex, 2);
            EXPECT_LE(knife->vx, -0.21f * speed);
            EXPECT_GE(knife->vx, -0.5f * speed);
            EXPECT_GE(knife->vy, 5.0f - 0.5f);
        }
        knife->alive = 0;
        harness.Step();
    }
}

// The second variant (sequence 4) flies on through a guard with its hit spent.
TEST_F(LirrowKnives, TheSecondVolleyVariantIsNotTurnedBackByAGraze) {
    Lirrow& f = StartVersusDummy();
    LirrowObject* knife = Spawn(f, 800, 200.0f, 0.0f, 5.0f, 4.0f);
    harness.Step();
    knife->hitResult = kHitGrazed;
    harness.Step();
    EXPECT_EQ(knife->frameIndex, 0);
    EXPECT_GT(knife->vx, 0.0f);
}

// A fan knife is re-armed by nine grazes; the tenth sends it off.
TEST_F(LirrowKnives, AFanKnifeIsReArmedByNineGrazesAndTurnedBackByTheTenth) {
    Lirrow& f = StartVersusDummy();
    LirrowObject* knife = Spawn(f, 801, 200.0f, 0.0f, 1.0f, 0.0f);
    for (int graze = 1; graze <= 10; ++graze) {
        knife->hitResult = kHitGrazed;
        knife->hitCounter = 0;
        harness.Step();
        if (graze < 10) {
            ASSERT_EQ(knife->frameIndex, 0) << "graze " << graze;
            EXPECT_EQ(knife->hitResult, 0) << "graze " << graze;
            EXPECT_EQ(knife->hitCounter, 1) << "graze " << graze;
        }
    }
    EXPECT_EQ(knife->frameIndex, 2);
    EXPECT_EQ(knife->hitCounter, 0);
}

// The floor bouncer bounces once: sequence 1 falls through the floor line.
TEST_F(LirrowKnives, AFloorBouncerBouncesOnceAndThenFallsThrough) {
    Lirrow& f = StartVersusDummy();
    LirrowObject* knife = Spawn(f, 803, 120.0f, 45.0f, 20.0f, 0.0f);
    bool bounced = false;
    for (int frame = 0; frame < 40 && knife->alive != 0; ++frame) {
        harness.Step();
        if (knife->sequenceIndex == 1 && !bounced) {
            bounced = true;
            EXPECT_GT(knife->vy, 0.0f);
            knife->vy = -20.0f;  // sent down again
        }
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(knife->sequenceIndex, 1);
    EXPECT_LT(knife->y, 0.0f);
}

TEST_F(LirrowKnives, AGlowChildRidesOnItsKnifeAndDiesAfterIt) {
    Lirrow& f = StartVersusDummy();
    LirrowObject* knife = Spawn(f, 800, 200.0f, -20.0f, 5.0f, 0.0f);
    ASSERT_EQ(knife->children.size(), 1u);
    LirrowObject* glow = knife->children.front();
    EXPECT_EQ(glow->sequenceIndex, 3);
    harness.Step(3);
    EXPECT_EQ(glow->x, knife->x);
    EXPECT_EQ(glow->y, knife->y);
    knife->alive = 0;
    harness.Step(2);
    EXPECT_TRUE(Objects(f, 800).empty());
}

// The guard effect stays beside her while she guards and fades once the guard ends, letting the
// next guard show one again.
TEST_F(LirrowKnives, TheGuardEffectFollowsTheGuardAndFreesItsFlagWhenItEnds) {
    Lirrow& f = StartVersusDummy();
    f.SetAction(154);
    harness.Step();
    ASSERT_EQ(Objects(f, 998).size(), 1u);
    LirrowObject* effect = Objects(f, 998).front();
    EXPECT_EQ(effect->y, f.y + 60.0f);
    EXPECT_EQ(f.guardEffectShown, 1);
    f.SetAction(kActionStand);
    harness.Step();
    EXPECT_EQ(effect->sequenceIndex, 1);
    EXPECT_EQ(f.guardEffectShown, 0);
    harness.Step(40);
    EXPECT_TRUE(Objects(f, 998).empty());
}

// Hurt while her knives fly, every flying knife shatters.
TEST_F(LirrowKnives, KnivesShatterWhenSheIsHurt) {
    Lirrow& f = StartVersusDummy();
    for (const int16_t action : {int16_t{800}, int16_t{801}, int16_t{802}, int16_t{803}})
        Spawn(f, action, 300.0f, 0.0f, 1.0f, 0.0f);
    harness.Step();
    f.SetAction(70);
    f.objects->Update();  // the pool's pass while she reels
    for (const int16_t action : {int16_t{800}, int16_t{801}, int16_t{802}, int16_t{803}}) {
        for (LirrowObject* object : Objects(f, action))
            if (object->sequenceIndex != 2 && object->sequenceIndex != 3)  // glows go with their knives next frame
                ADD_FAILURE() << action << " in sequence " << object->sequenceIndex << " outlived the hit";
    }
}

// The effects of her normals 304, 308 and 309 (849) pause with her: while she is in hit-stop they
// keep their place in their animation, and they play on once it is over.
TEST_F(LirrowKnives, TheEffectsOfHerNormalsPauseWithHerHitStop) {
    struct Case {
        const char* name;
        int16_t move;
        float sequence;
    };
    Lirrow& f = StartVersusDummy();
    for (const Case c : {Case{"849 of 308", 308, 0.0f}, Case{"849 of 304", 304, 1.0f}, Case{"849 of 309", 309, 1.0f}}) {
        SCOPED_TRACE(c.name);
        f.SetAction(c.move);
        LirrowObject* effect = Spawn(f, 849, f.y, 0.0f, 0.0f, c.sequence);
        ASSERT_NE(effect, nullptr);
        owner_hit_stop::ExpectPausesWithOwner(f, *effect, [this] { harness.Step(); });
        effect->alive = 0;
        f.SetAction(kActionStand);
        harness.Step();
    }
}

}  // namespace
}  // namespace lirrow_test
