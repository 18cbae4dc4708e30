#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(SpellCardObjects, OrbsTurnTowardTheOpponentAtTheRateOfTheirPhase) {
    struct Case {
        int16_t action;
        float sequence;
        int passes;  // into the phase
        float rate;  // degrees a frame
    };
    const Case cases[] = {
        {850, 0, 0, 1.0f},   // out: 1.0 plus the growing 0.05 a frame
        {850, 1, 9, 1.45f},  // out, nine frames on
        {850, 2, 30, 2.0f},  // homing
        {853, 0, 5, 2.0f},   // out
        {853, 1, 40, 4.5f},  // homing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " sequence " << c.sequence << " after " << c.passes);
        VantorObject* orb = Spawn(c.action, {0, 15, c.sequence});
        for (int n = 0; n <= c.passes; ++n) {
            // Kept far below the opponent, its heading far from the way to it.
            orb->x = 890.0f;
            orb->y = -400.0f;
            orb->params[0] = 30.0f;
            if (n == c.passes)
                break;
            Pass();
        }
        Pass();
        EXPECT_NEAR(orb->params[0], 30.0f - c.rate, 1e-4f);
        vantor->objects->ReleaseAll();
    }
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

// ---- 852: the beam of the sweep ----

struct SweepBeam : SpellCardObjects {
    void SetUp() override {
        SpellCardObjects::SetUp();
        vantor->action = 609;
        vantor->sequenceIndex = 1;
        vantor->actionCounters[4] = 0;
    }
};

TEST_F(SweepBeam, HeldInFrontOfTheFighterWithARingEveryTenFrames) {
    VantorObject* beam = Spawn(852, {0, 0, 0});
    std::vector<ManagedHandle> rings;
    for (int n = 1; n <= 25; ++n) {
        vantor->x = 300.0f + n;
        Pass();
        EXPECT_FLOAT_EQ(beam->x, vantor->x + 228.0f);
        EXPECT_FLOAT_EQ(beam->y, 93.0f);
        for (VantorObject* ring : ObjectsOf(852, 3)) {
            if (std::find(rings.begin(), rings.end(), ring->handle) == rings.end())
                rings.push_back(ring->handle);
            // The rings ride along too.
            EXPECT_FLOAT_EQ(ring->x, beam->x);
        }
    }
    EXPECT_EQ(rings.size(), 3u) << "at sequence times 0, 10 and 20";
    EXPECT_FLOAT_EQ(beam->rotationZ, -50.0f);
    // A ring grows by 0.1 from 2.0 and fades by 20: gone in 13 frames.
    VantorObject* ring = Spawn(852, {0, 0, 3});
    EXPECT_FLOAT_EQ(ring->scaleX, 2.0f);
    EXPECT_EQ(PassesUntilGone(ring->handle), 13);
}

TEST_F(SweepBeam, EndsWithItsMoveOrItsHitsAndRaisesTheFightersSweepFlagWhenItEnds) {
    struct Case {
        const char* why;
        int16_t ownerAction;
        int16_t ownerSequence;
        int8_t hits;
        int16_t flag;  // the owner's fifth action counter afterwards
    };
    const Case cases[] = {
        {"the sweep reached its recovery", 609, 2, 5, 1},
        {"its hits are used", 609, 1, 0, 1},
        {"the fighter left the sweep", kActionStand, 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        vantor->action = 609;
        vantor->sequenceIndex = 1;
        VantorObject* beam = Spawn(852, {0, 0, 0});
        Pass(3);
        vantor->action = c.ownerAction;
        vantor->sequenceIndex = c.ownerSequence;
        vantor->actionCounters[4] = 7;
        if (c.ownerAction == 609)
            vantor->actionCounters[4] = 0;
        beam->hitCounter = c.hits;
        Pass();
        EXPECT_EQ(beam->sequenceIndex, 2);
        EXPECT_FLOAT_EQ(beam->scaleX, 3.0f);
        EXPECT_EQ(vantor->actionCounters[4], c.flag);
        // It shrinks and fades by 15 a frame.
        EXPECT_EQ(PassesUntilGone(beam->handle), 18);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SweepBeam, HitsAgainEightFramesAfterAContact) {
    VantorObject* beam = Spawn(852, {0, 0, 1});
    Pass();
    beam->hitResult = kHitLanded;
    --beam->hitCounter;
    for (int n = 1; n <= 7; ++n) {
        Pass();
        EXPECT_EQ(beam->hitResult, kHitLanded) << n;
    }
    Pass();
    EXPECT_EQ(beam->hitResult, kHitNone);
    EXPECT_EQ(beam->hitCounter, 4);
    // A guarded contact costs nothing.
    beam->hitResult = kHitGrazed;
    --beam->hitCounter;
    Pass();
    EXPECT_EQ(beam->hitResult, kHitNone);
    EXPECT_EQ(beam->hitCounter, 4);
}

// ---- 854: the pulsing field ----

int32_t RedOf(const VantorObject* o) {
    return static_cast<int32_t>((o->colour >> 16) & 0xFFu);
}
int32_t GreenOf(const VantorObject* o) {
    return static_cast<int32_t>((o->colour >> 8) & 0xFFu);
}

TEST_F(SpellCardObjects, PulsingFieldGrowsPulsesAndBringsAFlashAlong) {
    VantorObject* field = Spawn(854, {0});
    EXPECT_EQ(field->hitCounter, 5);
    const std::vector<VantorObject*> partners = ObjectsOf(854, 3);
    ASSERT_EQ(partners.size(), 1u);
    EXPECT_EQ(partners[0]->hitCounter, 0);
    // The partner flash: 0.4 larger and 30 fainter a frame, gone once at 30 or less.
    EXPECT_EQ(PassesUntilGone(partners[0]->handle), 9);
    EXPECT_FLOAT_EQ(field->scaleX, 1.0f) << "0.125 a frame, full in 8";
    // The pattern runs it into the held sequence, where red and green pulse with the time.
    while (field->sequenceIndex == 0)
        Pass();
    for (int n = 1; n <= 61; ++n) {
        Pass();
        const int32_t expected = TruncToInt(192.0f + 63.0f * CosDeg(static_cast<float>(n - 1) * 3.0f));
        EXPECT_EQ(RedOf(field), expected);
        EXPECT_EQ(GreenOf(field), expected);
    }
    EXPECT_EQ(RedOf(field), 129);
}

TEST_F(SpellCardObjects, PulsingFieldLastsThreeHundredFramesOrUntilItsHitsOrTheFighterGo) {
    struct Case {
        const char* why;
        int held;  // frames held before the change
        int8_t hits;
        int16_t ownerAction;
        int expected;  // frames held in all
    };
    const Case cases[] = {
        {"time", 400, 5, kActionStand, 301},
        {"hits used", 20, 0, kActionStand, 21},
        {"fighter hurt", 20, 5, 60, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        vantor->action = kActionStand;
        VantorObject* field = Spawn(854, {1});
        field->hitCounter = 5;  // as a field that grew in sequence 0
        int held = 0;
        while (field->sequenceIndex == 1 && held < 400) {
            if (held == c.held || (held == 20 && c.held == 20)) {
                field->hitCounter = c.hits;
                vantor->action = c.ownerAction;
            }
            Pass();
            ++held;
        }
        EXPECT_EQ(held, c.expected);
        EXPECT_EQ(field->sequenceIndex, 2);
        // Fading by 20 (with red and green), gone once at 20 or less.
        EXPECT_EQ(PassesUntilGone(field->handle), 13);
        vantor->objects->ReleaseAll();
    }
}

// A first cell that names none of its sequences (an angle, as the field barrage passes one) reads
// as no start sequence: the field starts in sequence 0 and grows as any other.
TEST_F(SpellCardObjects, PulsingFieldMadeWithAStrayStartSequenceStartsInSequenceZero) {
    for (const float start : {-20.0f, 4.0f, 17.0f, 2.5f}) {
        SCOPED_TRACE(start);
        VantorObject* field = Spawn(854, {start});
        EXPECT_EQ(field->sequenceIndex, 0);
        EXPECT_EQ(field->hitCounter, 5);
        EXPECT_EQ(ObjectsOf(854, 3).size(), 1u) << "its partner";
        Pass();
        EXPECT_FLOAT_EQ(field->scaleX, 0.125f);
        vantor->objects->ReleaseAll();
    }
}

// ---- 855: the wall ----

TEST_F(SpellCardObjects, WallUnrollsHitsForThreeHundredFramesAndIgnoresGuards) {
    VantorObject* wall = Spawn(855, {0});
    for (int n = 1; n <= 11; ++n) {
        Pass();
        EXPECT_EQ(wall->hitCounter, 0) << n;
        EXPECT_FLOAT_EQ(wall->scaleY, SinDeg(static_cast<float>(5 * n)));
        EXPECT_FLOAT_EQ(wall->scaleX, 4.0f - SinDeg(static_cast<float>(5 * n)) * 3.0f);
        EXPECT_FLOAT_EQ(wall->x, 400.0f + 1.5f * n);
    }
    Pass();
    EXPECT_EQ(wall->hitCounter, 1);
    // A guarded contact is dropped at once; a hit re-arms 11 frames later.
    wall->hitResult = kHitGrazed;
    Pass();
    EXPECT_EQ(wall->hitResult, kHitNone);
    wall->hitResult = kHitLanded;
    wall->hitCounter = 0;
    for (int n = 1; n <= 10; ++n) {
        Pass();
        EXPECT_EQ(wall->hitResult, kHitLanded) << n;
        EXPECT_EQ(wall->hitCounter, 1);
    }
    Pass();
    EXPECT_EQ(wall->hitResult, kHitNone);
    // Active for 300 frames from its 12th; then it fades by 8 and hits no more.
    Pass(287);
    EXPECT_EQ(wall->hitCounter, 1);
    Pass();
    EXPECT_EQ(wall->hitCounter, 0);
    EXPECT_EQ(Alpha(*wall), 247);
    EXPECT_EQ(PassesUntilGone(wall->handle), 31);
}

// ---- 856: the field held on the fighter ----

struct GuardField : SpellCardObjects {
    void SetUp() override {
        SpellCardObjects::SetUp();
        vantor->action = 606;
    }
};

TEST_F(GuardField, HeldOnTheFighterForOneHundredTwentyFramesThenAnAfterglow) {
    VantorObject* field = Spawn(856, {0}, vantor->x, vantor->y);
    EXPECT_EQ(field->hitCounter, 99);
    int frames = 0;
    while (ObjectsOf(856, 2).empty() && frames < 200) {
        vantor->x = 300.0f + static_cast<float>(frames % 7);
        Pass();
        ++frames;
        EXPECT_FLOAT_EQ(field->x, vantor->x);
    }
    // The pattern shows it for ten frames before the held sequence.
    EXPECT_EQ(frames, 10 + 121);
    EXPECT_EQ(field->hitCounter, 0);
    VantorObject* afterglow = ObjectsOf(856, 2)[0];
    EXPECT_EQ(afterglow->hitCounter, 1);
    // The field narrows and goes after 23 frames; the afterglow fades by 10 in 26.
    EXPECT_EQ(PassesUntilGone(field->handle), 22);
    EXPECT_EQ(PassesUntilGone(afterglow->handle), 3);
}

TEST_F(GuardField, EndsAsSoonAsTheFighterLeavesTheMoveAndHitsAgainThreeFramesAfterAContact) {
    VantorObject* field = Spawn(856, {0}, vantor->x, vantor->y);
    field->hitResult = kHitLanded;
    Pass(2);
    EXPECT_EQ(field->hitResult, kHitLanded);
    Pass();
    EXPECT_EQ(field->hitResult, kHitNone);
    Pass(20);
    ASSERT_EQ(field->sequenceIndex, 1);
    vantor->action = kActionStand;
    vantor->x = 100.0f;
    Pass();
    EXPECT_EQ(ObjectsOf(856, 2).size(), 1u);
    EXPECT_NE(field->x, 100.0f) << "no longer riding the fighter";
    EXPECT_EQ(field->hitCounter, 0);
    Pass(5);
    EXPECT_EQ(ObjectsOf(856, 2).size(), 1u) << "one afterglow only";
}

// ---- 857: the emitter and its beam ----

TEST_F(SpellCardObjects, EmitterBeamIsTheDiagonalOfItsFlightAndHitsOnlyInTheSecondPhase) {
    VantorObject* emitter = Spawn(857, {30, 40, 0});
    const std::vector<VantorObject*> beams = ObjectsOf(857, 3);
    ASSERT_EQ(beams.size(), 1u);
    VantorObject* beam = beams[0];
    EXPECT_EQ(beam->parent, emitter);
    EXPECT_FLOAT_EQ(beam->params[0], -105.0f);
    EXPECT_FLOAT_EQ(beam->scaleY, 0.1f);
    float speed = 40.0f;
    float flown = 0.0f;
    for (int n = 1; n <= 15; ++n) {
        Pass();
        speed *= 0.85f;
        flown += speed;
        // (The game runs its float arithmetic rounding upward; the test does not.)
        EXPECT_NEAR(emitter->params[1], speed, 1e-4f);
        EXPECT_EQ(beam->hitCounter, 0) << n;
    }
    EXPECT_NEAR(emitter->objectValues[0], flown, 1e-3f);
    EXPECT_NEAR(beam->objectValues[0], SinDegI(45) * emitter->objectValues[0] * 2.0f, 1e-3f);
    // The emitter's second phase: slow at 2.0, the beam on with a box along it.
    Pass();
    EXPECT_EQ(emitter->objectCounters[0], 1);
    EXPECT_FLOAT_EQ(emitter->params[1], 2.0f);
    EXPECT_EQ(beam->hitCounter, 1);
    ASSERT_TRUE(beam->extraAttackBox.has_value());
    EXPECT_EQ(beam->extraAttackBox->angle, -105);
    EXPECT_EQ(beam->extraAttackBox->box.right, TruncToInt(beam->objectValues[0]));
    EXPECT_FLOAT_EQ(beam->x, emitter->x);
    // Sixty frames later the emitter shrinks away; the beam stops hitting and fades with it.
    Pass(59);
    EXPECT_EQ(beam->hitCounter, 1);
    Pass();
    EXPECT_EQ(emitter->objectCounters[0], 2);
    EXPECT_EQ(beam->hitCounter, 0);
    // The beam fades by 15 from the tenth frame of its ending, the emitter by 5 (52 frames).
    EXPECT_EQ(PassesUntilGone(beam->handle), 26);
    EXPECT_EQ(PassesUntilGone(emitter->handle), 25);
}

TEST_F(SpellCardObjects, EmitterSpinsToARandomAngleEveryFourthFrame) {
    SeedRandom(3);
    std::vector<float> angles;
    for (int i = 0; i < 3; ++i)
        angles.push_back(static_cast<float>(RandomInt(360)));
    SeedRandom(3);
    VantorObject* emitter = Spawn(857, {0, 10, 0});
    EXPECT_FLOAT_EQ(emitter->rotationZ, angles[0]) << "drawn at its start";
    Pass();
    EXPECT_FLOAT_EQ(emitter->rotationZ, angles[1]);
    Pass(3);
    EXPECT_FLOAT_EQ(emitter->rotationZ, angles[1]);
    Pass();
    EXPECT_FLOAT_EQ(emitter->rotationZ, angles[2]);
}

TEST_F(SpellCardObjects, EmitterBeamWithoutItsEmitterNeverHits) {
    VantorObject* emitter = Spawn(857, {0, 20, 0});
    VantorObject* beam = ObjectsOf(857, 3)[0];
    const ManagedHandle handle = beam->handle;
    emitter->Die();
    Pass();
    ASSERT_EQ(beam->parent, nullptr);
    int frames = 1;
    while (Alive(handle) && frames < 100) {
        EXPECT_EQ(beam->hitCounter, 0);
        Pass();
        ++frames;
    }
    EXPECT_FALSE(Alive(handle));
}

// ---- 858: the bouncing ball ----

TEST_F(SpellCardObjects, BallBouncesOnceMoreAfterItsFirstLandingThenShrinks) {
    VantorObject* ball = Spawn(858, {-60, 0, 0}, 400.0f, 120.0f);
    EXPECT_EQ(ball->hitCounter, 2);
    EXPECT_FLOAT_EQ(ball->rotationZ, 0.0f);
    Pass();
    EXPECT_NEAR(ball->vx, CosDeg(-60) * 15.0f, 1e-4f);
    EXPECT_NEAR(ball->vy, -SinDeg(-60) * 15.0f - 0.5f, 1e-4f);
    int frames = 1;
    float fall = 0.0f;
    while (ball->objectCounters[0] == 0 && frames < 200) {
        fall = ball->vy - 0.5f;
        Pass();
        ++frames;
    }
    ASSERT_EQ(ball->objectCounters[0], 1);
    EXPECT_FLOAT_EQ(ball->vy, std::min(-fall * 0.7f, 17.5f));
    EXPECT_NE(ball->trail, nullptr) << "a new trail after the bounce";
    EXPECT_EQ(ball->frameIndex, 0);
    EXPECT_EQ(ball->hitCounter, 2);
    while (ball->objectCounters[0] == 1 && frames < 400) {
        Pass();
        ++frames;
    }
    EXPECT_EQ(ball->frameIndex, 1);
    EXPECT_EQ(ball->hitCounter, 0);
    EXPECT_EQ(ball->trail, nullptr);
    // It shrinks and fades by 10.
    EXPECT_EQ(PassesUntilGone(ball->handle), 26);
}

TEST_F(SpellCardObjects, BallTurnsAtTheStageEndsAndMayHitAgain) {
    struct Case {
        float x;
        int8_t direction;
    };
    for (const Case& c : {Case{1255.0f, 1}, Case{25.0f, -1}}) {
        SCOPED_TRACE(c.x);
        VantorObject* ball = Spawn(858, {0, 0, 0}, c.x, 300.0f, c.direction);
        ball->hitResult = kHitLanded;
        int frames = 0;
        while (ball->direction == c.direction && frames < 10) {
            Pass();
            ++frames;
        }
        EXPECT_EQ(ball->direction, -c.direction);
        EXPECT_EQ(ball->hitResult, kHitNone);
        const float x = ball->x;
        Pass();
        EXPECT_EQ(ball->x < x, c.direction == 1) << "moving back";
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SpellCardObjects, BallFlashAndFadeSequences) {
    VantorObject* flash = Spawn(858, {0, 0, 2});
    Pass();
    EXPECT_FLOAT_EQ(flash->scaleX, 1.25f);
    EXPECT_EQ(RedOf(flash), 235);
    EXPECT_EQ(PassesUntilGone(flash->handle), 12);
    VantorObject* lostClash = Spawn(858, {0, 0, 0}, 400.0f, 300.0f);
    lostClash->hitResult = kHitClashLost;
    Pass();
    EXPECT_EQ(lostClash->hitCounter, 0);
    EXPECT_EQ(lostClash->frameIndex, 1);
}

// ---- 859: the wave ----

TEST_F(SpellCardObjects, WaveRisesThenRollsOnFasterAndGivesGuardedHitsBack) {
    VantorObject* wave = Spawn(859, {});
    EXPECT_FLOAT_EQ(wave->scaleX, 1.5f);
    Pass(10);
    EXPECT_FLOAT_EQ(wave->x, 400.0f);
    EXPECT_EQ(wave->hitCounter, 99);
    ASSERT_EQ(wave->sequenceIndex, 1);
    Pass(4);
    EXPECT_NEAR(wave->vx, 0.2f, 1e-5f);
    EXPECT_NEAR(wave->x, 400.0f + 0.05f + 0.1f + 0.15f + 0.2f, 1e-4f);
    wave->hitResult = kHitGrazed;
    --wave->hitCounter;
    Pass();
    EXPECT_EQ(wave->hitCounter, 99);
    EXPECT_EQ(wave->hitResult, kHitNone);
    wave->hitResult = kHitLanded;
    Pass(5);
    EXPECT_EQ(wave->hitResult, kHitLanded);
    Pass();
    EXPECT_EQ(wave->hitResult, kHitNone);
    wave->x = 1679.0f;
    wave->vx = 2.0f;
    Pass();
    EXPECT_FALSE(Alive(wave->handle));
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

TEST_F(SpellCardObjectsInAMatch, TheAirHomingBarrageFromTheHandHitsAndItsOrbBursts) {
    // Player 1 in the air with card 201 on top of the hand presses the card button: the air form
    // 651 throws its homing orbs 853, and those that reach player 2 burst there.
    Vantor& owner = Side(0);
    owner.SetAction(kActionFall);
    owner.y = 150.0f;
    owner.hand = {HandCard{201, 1, {}}, HandCard{0, 1, {}}};
    owner.cardsInHand = 2;
    const Outcome outcome = RunUntilOpponentHurt(Script({{0, 1}, {input_bits::Button(6), 1}}), 651);
    EXPECT_TRUE(outcome.started);
    ASSERT_TRUE(outcome.hurt);
    harness.Tick();  // the orb answers the contact in its next update
    std::vector<CharacterObjectExBase*> all;
    owner.objects->GetObjects(all);
    int bursting = 0;
    for (const CharacterObjectExBase* o : all)
        bursting += o->action == 853 && o->frameIndex == 2 && o->scaleX > 3.0f ? 1 : 0;
    EXPECT_GE(bursting, 1);
}

TEST_F(SpellCardObjectsInAMatch, TheSweepsBeamHitsTheOpponentHeldInFrontOfIt) {
    // Card 209 starts the sweep 609, whose beam 852 stands 228 in front of the fighter.
    Vantor& owner = Side(0);
    Side(1).x = owner.x + 240.0f * static_cast<float>(owner.direction);
    owner.hand = {HandCard{209, 1, {}}, HandCard{0, 1, {}}};
    owner.cardsInHand = 2;
    const Outcome outcome = RunUntilOpponentHurt(Script({{0, 1}, {input_bits::Button(6), 1}}), 609);
    EXPECT_TRUE(outcome.started);
    ASSERT_TRUE(outcome.hurt);
    std::vector<CharacterObjectExBase*> all;
    owner.objects->GetObjects(all);
    std::vector<const CharacterObjectExBase*> beams;
    for (const CharacterObjectExBase* o : all)
        if (o->action == 852 && o->sequenceIndex < 3)
            beams.push_back(o);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->hitCounter, 4) << "the hit was the beam's";
}

}  // namespace
}  // namespace vantor_test
