#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/camera.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using shared_objects::Alpha;

struct SpellCardObjects : VantorObjectFixture {
    void SetUp() override {
        VantorObjectFixture::SetUp();
        vantor->action = kActionStand;
        vantor->x = 300.0f;
        vantor->y = 0.0f;
        dummy->x = 900.0f;
        dummy->y = 0.0f;
        CCameraInstance.shakeAmplitude = 0.0f;
    }

    static float Speed(const VantorObject* o) { return std::hypot(o->vx, o->vy); }

    // The heading from the object to the dummy's body, as the steering sees it.
    float HeadingToDummy(const VantorObject* o) const {
        return -Atan2Deg(dummy->y + 100.0f - o->y, (dummy->x - o->x) * static_cast<float>(o->direction));
    }

    // The objects of an action made since `before` handles were seen.
    std::vector<VantorObject*> NewObjectsOf(int16_t action, const std::vector<VantorObject*>& before) const {
        std::vector<VantorObject*> made;
        for (VantorObject* o : ObjectsOf(action)) {
            bool seen = false;
            for (const VantorObject* old : before)
                seen = seen || old->handle == o->handle;
            if (!seen)
                made.push_back(o);
        }
        return made;
    }
};

// ---- the orbs 850 and 853 ----

TEST_F(SpellCardObjects, AcceleratingOrbSpeedsUpByFifteenHundredthsThenBySeventyFive) {
    VantorObject* orb = Spawn(850, {0, 15, 0});
    for (int n = 1; n <= 24; ++n) {
        Pass();
        ASSERT_EQ(orb->frameIndex, n < 24 ? 0 : 1) << n;
        EXPECT_EQ(orb->objectCounters[1], 15 * n);
        EXPECT_NEAR(Speed(orb), 0.15f * n, 1e-4f);
        // Its turning rate grows by 0.05 a frame from 1.0.
        EXPECT_NEAR(orb->objectValues[0], 0.05f * n, 1e-4f);
    }
    // The pattern hands over to the homing frame: 0.75 more a frame, turning up to 2 degrees.
    Pass();
    EXPECT_EQ(orb->objectCounters[1], 24 * 15 + 75);
    EXPECT_NEAR(Speed(orb), 4.35f, 1e-4f);
}

TEST_F(SpellCardObjects, OrbGrowsToFullSizeAndKeepsOneTrail) {
    VantorObject* orb = Spawn(850, {0, 15, 2});
    int frames = 0;
    while (orb->trail == nullptr && frames < 20) {
        Pass();
        ++frames;
    }
    // From 0.1 by 0.1 a frame: the ninth step passes 1.0 in float arithmetic.
    EXPECT_EQ(frames, 9);
    EXPECT_FLOAT_EQ(orb->scaleX, 1.0f);
    ASSERT_NE(orb->trail, nullptr);
    const CRibbonTrail* trail = orb->trail.get();
    Pass(5);
    EXPECT_FLOAT_EQ(orb->scaleX, 1.0f);
    EXPECT_EQ(orb->trail.get(), trail) << "the ribbon is not restarted while the orb stays full size";
}

TEST_F(SpellCardObjects, SlowingOrbStopsFacesTheOpponentAtOnceThenAccelerates) {
    VantorObject* orb = Spawn(850, {-60, 15, 3});
    int frames = 0;
    float lastSpeed = 15.0f;
    while (orb->frameIndex == 0 && frames < 60) {
        Pass();
        ++frames;
        if (orb->frameIndex == 0) {
            EXPECT_NEAR(orb->params[1], lastSpeed - 0.6f, 1e-4f);
            EXPECT_FLOAT_EQ(orb->params[0], -60.0f) << "no turning while it slows";
            lastSpeed = orb->params[1];
        }
    }
    // 15 less 0.6 a frame is still a little above 0 after 25 frames in float arithmetic.
    EXPECT_EQ(frames, 26);
    EXPECT_FLOAT_EQ(orb->params[1], 0.0f);
    EXPECT_FLOAT_EQ(orb->params[0], HeadingToDummy(orb));
    // Homing: 1.5 faster a frame, the turning rate growing by 0.05 up to 2.0.
    for (int n = 1; n <= 45; ++n) {
        orb->x = 400.0f;
        orb->y = 300.0f;
        Pass();
        EXPECT_FLOAT_EQ(orb->params[1], 1.5f * n);
        EXPECT_NEAR(orb->objectValues[0], std::min(0.05f * n, 2.0f), 1e-4f);
    }
}

TEST_F(SpellCardObjects, StoppingOrbStartsFastStopsAndHomesWithItsTrail) {
    VantorObject* orb = Spawn(853, {0, 0, 1});
    Pass();
    EXPECT_NEAR(Speed(orb), 14.5f, 1e-4f);
    EXPECT_FLOAT_EQ(orb->scaleX, 0.2f);
    // 0.5 slower a frame: 30 frames to 0, the 31st stops it in the homing frame.
    Pass(29);
    EXPECT_EQ(orb->frameIndex, 0);
    EXPECT_NEAR(Speed(orb), 0.0f, 1e-4f);
    Pass();
    EXPECT_EQ(orb->frameIndex, 1);
    EXPECT_FLOAT_EQ(orb->scaleX, 1.5f);
    EXPECT_EQ(orb->trail, nullptr);
    orb->hitResult = kHitLanded;  // left over from before it stopped: the homing starts re-armed
    Pass();
    EXPECT_NE(orb->trail, nullptr);
    EXPECT_EQ(orb->frameIndex, 1);
    EXPECT_EQ(orb->hitResult, kHitNone);
    EXPECT_NEAR(Speed(orb), 0.75f, 1e-4f);
    Pass();
    EXPECT_NEAR(Speed(orb), 1.5f, 1e-4f);
}

TEST_F(SpellCardObjects, AnOrbThatTouchesAnythingBurstsWithSparksOfItsColour) {
    struct Case {
        int16_t action;
        float sequence;
        int passes;  // before the contact
        int16_t colour;
        int32_t result;
    };
    const Case cases[] = {
        {850, 0, 2, 0, kHitLanded}, {850, 1, 30, 1, kHitGuarded}, {850, 2, 1, 2, kHitClashLost},
        {850, 3, 2, 0, kHitLanded}, {850, 4, 30, 1, kHitLanded},  {850, 5, 1, 2, kHitClashHeld},
        {853, 0, 3, 0, kHitLanded}, {853, 1, 40, 1, kHitGuarded}, {853, 2, 1, 2, kHitLanded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " sequence " << c.sequence << " result " << c.result);
        VantorObject* orb = Spawn(c.action, {0, 15, c.sequence});
        Pass(c.passes);
        const int16_t frameBefore = orb->frameIndex;
        // A clash it holds re-arms the slowing orb once; the second one bursts it.
        if (c.result == kHitClashHeld) {
            orb->hitResult = c.result;
            Pass();
            ASSERT_EQ(orb->hitResult, kHitNone);
        }
        const std::vector<VantorObject*> bursts = ObjectsOf(890);
        const std::vector<VantorObject*> sparks = ObjectsOf(891);
        CCameraInstance.shakeAmplitude = 0.0f;
        SeedRandom(77);
        std::vector<uint32_t> draws;
        for (int i = 0; i < 8; ++i)
            draws.push_back(RandomU32());
        SeedRandom(77);
        const float x = orb->x;
        orb->hitResult = c.result;
        Pass();
        EXPECT_LT(frameBefore, 2);
        EXPECT_FLOAT_EQ(CCameraInstance.shakeAmplitude, 2.0f);
        EXPECT_EQ(orb->frameIndex, 2);
        EXPECT_FLOAT_EQ(orb->scaleX, 4.0f);
        EXPECT_FLOAT_EQ(orb->rotationZ, 0.0f);
        EXPECT_FLOAT_EQ(orb->x, x) << "the frame ends at the impact";
        const std::vector<VantorObject*> newBursts = NewObjectsOf(890, bursts);
        ASSERT_EQ(newBursts.size(), 1u);
        EXPECT_EQ(newBursts[0]->sequenceIndex, c.colour);
        const std::vector<VantorObject*> newSparks = NewObjectsOf(891, sparks);
        ASSERT_EQ(newSparks.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(newSparks[i]->sequenceIndex, c.colour);
            // Each spark's angle, then its speed from its own start, from the shared generator.
            EXPECT_FLOAT_EQ(newSparks[i]->params[0], static_cast<float>(draws[2 * i] % 360u));
            EXPECT_FLOAT_EQ(newSparks[i]->params[1], static_cast<float>(draws[2 * i + 1] % 20u + 40u));
        }
        // Nothing more from a burst that is touched again; it shrinks away in 21 frames.
        const size_t made = Objects().size();
        int shrinking = 0;
        while (Alive(orb->handle) && shrinking < 40) {
            orb->hitResult = kHitLanded;
            Pass();
            ++shrinking;
            EXPECT_LE(Objects().size(), made);
        }
        EXPECT_EQ(shrinking, 21);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SpellCardObjects, GuardedContactsReArmTheOrbsWithoutABurst) {
    for (const float sequence : {0.0f, 4.0f}) {
        VantorObject* orb = Spawn(850, {0, 15, sequence});
        Pass(3);
        const int8_t hits = orb->hitCounter;
        orb->hitResult = kHitGrazed;
        Pass();
        EXPECT_EQ(orb->frameIndex, 0);
        EXPECT_EQ(orb->hitResult, kHitNone);
        EXPECT_EQ(orb->hitCounter, hits + 1);
        EXPECT_TRUE(ObjectsOf(890).empty());
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SpellCardObjects, OrbsLeaveOnlyFarOffStage) {
    struct Case {
        int16_t action;
        float x;
        float y;
        bool gone;
    };
    const Case cases[] = {
        {850, 1470, 300, false}, {850, 1490, 300, true}, {850, 600, 1575, false}, {850, 600, -645, true},
        {853, 1670, 300, false}, {853, -410, 300, true}, {853, 600, 1485, true},  {853, 600, -515, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at " << c.x << ", " << c.y);
        VantorObject* orb = Spawn(c.action, {0, 0, 0}, c.x, c.y);
        orb->objectCounters[1] = c.action == 853 ? 50 : 0;  // nearly still
        Pass();
        EXPECT_EQ(!Alive(orb->handle), c.gone);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SpellCardObjects, BurstPulsesAndSparksFlyOutUntilTheyFade) {
    VantorObject* burst = Spawn(890, {0, 0, 2});
    for (int n = 1; n <= 4; ++n) {
        Pass();
        EXPECT_FLOAT_EQ(burst->scaleX, 2.0f * SinDeg(static_cast<float>(n - 1) * 6.0f) + 1.0f);
        EXPECT_EQ(Alpha(*burst), 255 - 25 * n);
    }
    EXPECT_EQ(PassesUntilGone(burst->handle), 7);

    VantorObject* spark = Spawn(891, {30, 0, 1});
    const float speed = spark->params[1];
    EXPECT_GE(speed, 40.0f);
    EXPECT_LT(speed, 60.0f);
    Pass();
    EXPECT_NEAR(spark->x - 400.0f, CosDeg(30) * speed, 1e-3f);
    EXPECT_NEAR(spark->y - 200.0f, -SinDeg(30) * speed, 1e-3f);
    EXPECT_FLOAT_EQ(spark->rotationZ, 30.0f);
    EXPECT_FLOAT_EQ(spark->scaleY, 0.8f);
    EXPECT_EQ(PassesUntilGone(spark->handle), 25);
}

// ---- in a match: the battle's hit resolution decides the contacts ----

struct SpellCardObjectsInAMatch : VantorInAMatch {
    struct Placement {
        int16_t action;
        std::vector<float> params;
        bool fromTarget;  // placed from the opponent back toward player 1, not from player 1
        float dx;
        float dy;
    };

    VantorObject* Place(const Placement& p) {
        Vantor& owner = Side(0);
        const float from = p.fromTarget ? Side(1).x - p.dx * owner.direction : owner.x + p.dx * owner.direction;
        platform::ScopedRoundingUpward rounding;
        return static_cast<VantorObject*>(owner.SpawnObject(p.action, from, owner.y + p.dy, owner.direction, 1,
                                                            p.params.data(), static_cast<int32_t>(p.params.size())));
    }
};

TEST_F(SpellCardObjectsInAMatch, EachKindHitsTheOpponent) {
    // Spawned as the cards place them, or on the opponent for the fields that stay where they are.
    const Placement placements[] = {
        {850, {-30, 15, 3}, false, 40, 120},  // the slowing orb of 600
        {850, {0, 15, 0}, false, 40, 120},    // an accelerating orb
        {853, {0, 0, 1}, false, 18, 120},     // the orb of 601
        {854, {0}, true, 0, 60},              // the field of 604, on the opponent
        {855, {0}, true, 60, 0},              // the wall of 605, just before the opponent
        {856, {0}, true, 0, 60},              // the field of 606, on the opponent
        {857, {135, 30, 0}, true, 0, 170},    // an emitter of 607 whose beam lies level
        {858, {-70, 0, 0}, true, 300, 120},   // the ball of 608, thrown from 300 before the opponent
        {859, {}, false, 120, 93},            // the wave of 610
    };
    const float startX[] = {Side(0).x, Side(1).x};
    for (const Placement& p : placements) {
        SCOPED_TRACE(testing::Message() << p.action << " from " << p.params.size() << " values");
        Vantor& target = Side(1);
        // Each kind from where the fighters stood at the fight call.
        Side(0).x = startX[0];
        target.x = startX[1];
        const int16_t lifeBefore = target.life;
        Place(p);
        bool hurt = false;
        for (int frame = 0; frame < 240 && !hurt; ++frame) {
            harness.Tick();
            hurt = target.life < lifeBefore && target.action >= kActionFirstHurt && target.action <= kActionLastHurt;
        }
        EXPECT_TRUE(hurt);
        Side(0).objects->ReleaseAll();
        // Back on its feet for the next kind.
        for (int frame = 0; frame < 240 && target.action != kActionStand; ++frame)
            harness.Tick();
    }
}

}  // namespace
}  // namespace vantor_test
