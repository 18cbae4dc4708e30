#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "support/hit_arena.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using shared_objects::Alpha;

struct FanOrbs : VantorObjectFixture {
    void SetUp() override {
        VantorObjectFixture::SetUp();
        BattleEffectManager = &effects;
        vantor->action = kActionStand;
        dummy->x = 900.0f;
        dummy->y = 0.0f;
    }
    void TearDown() override {
        BattleEffectManager = nullptr;
        VantorObjectFixture::TearDown();
    }

    // Passes until the object leaves its sequence or dies; the passes it took, -1 past the limit.
    int PassesInSequence(VantorObject* object, int16_t sequence, int limit = 200) {
        const ManagedHandle handle = object->handle;
        for (int n = 1; n <= limit; ++n) {
            Pass();
            if (!Alive(handle) || object->sequenceIndex != sequence)
                return n;
        }
        return -1;
    }

    // A contact as the battle's hit resolution reports it: a hit also uses one up.
    static void Contact(VantorObject* object, int32_t result) {
        object->hitResult = result;
        if (result == kHitLanded)
            --object->hitCounter;
    }

    RecordingEffects effects;
};

// ---- 810: slows, waits, homes ----

TEST_F(FanOrbs, HomingOrbGrowsSlowsWaitsThenHomesForAtMostSixtyOneFrames) {
    VantorObject* orb = Spawn(810, {20, 15, 0});
    // Ten growth steps of 0.1, then full size and on into the slowing in the same update.
    EXPECT_EQ(PassesInSequence(orb, 0), 11);
    EXPECT_FLOAT_EQ(orb->scaleX, 1.0f);
    EXPECT_FLOAT_EQ(orb->params[1], 13.5f);
    // 1.5 slower a frame until it stops (9 more), then 16 frames at rest.
    Pass(9);
    EXPECT_FLOAT_EQ(orb->params[1], 0.0f);
    const float stopX = orb->x;
    // The frame it stopped counts as the first of the 16 at rest.
    EXPECT_EQ(PassesInSequence(orb, 1), 15);
    EXPECT_FLOAT_EQ(orb->x, stopX);
    EXPECT_EQ(orb->objectCounters[0], 16);
    // Homing: 0.75 faster a frame, turning toward the opponent, a fading copy every fifth frame.
    // Held in the middle of the stage so that its growing speed does not take it off.
    std::set<ManagedHandle> copies;
    int homing = 0;
    while (orb->sequenceIndex == 2 && homing < 100) {
        ++homing;
        orb->x = 400.0f;
        orb->y = 200.0f;
        Pass();
        for (VantorObject* copy : ObjectsOf(810, 4))
            copies.insert(copy->handle);
    }
    EXPECT_EQ(homing, 62);  // sequence time 0 to 61
    EXPECT_EQ(copies.size(), 13u);
    EXPECT_EQ(orb->sequenceIndex, 3);
    EXPECT_FLOAT_EQ(orb->params[1], 62 * 0.75f);
    // The opponent is ahead and below: the angle turned from 20 (downward) up toward it by at
    // most 2 a frame.
    EXPECT_LT(orb->params[0], 20.0f);
    EXPECT_GE(orb->params[0], 20.0f - 2.0f * 62);
    // The burst fades by 10 a frame: alpha 245 after its first update, gone once below 10.
    EXPECT_EQ(Alpha(*orb), 245);
    EXPECT_EQ(PassesUntilGone(orb->handle), 25);
}

TEST_F(FanOrbs, HomingOrbLastsMoreGuardedContactsAndAWonClashAtHigherLevels) {
    struct Case {
        int8_t level;
        int32_t result;  // each contact
        int contacts;    // the contact that ends it
    };
    const Case cases[] = {
        {0, kHitGrazed, 4},    {1, kHitGrazed, 10},   {2, kHitGrazed, 10},   {3, kHitGrazed, 15},   {4, kHitGrazed, 20},
        {3, kHitClashHeld, 1}, {4, kHitClashHeld, 2}, {4, kHitClashLost, 1}, {0, kHitClashLost, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " result " << c.result);
        vantor->skillLevels[0] = c.level;
        VantorObject* orb = Spawn(810, {0, 0, 2});
        int contacts = 0;
        while (orb->sequenceIndex == 2 && contacts < 30) {
            Contact(orb, c.result);
            ++contacts;
            Pass();
        }
        EXPECT_EQ(contacts, c.contacts);
        EXPECT_EQ(orb->sequenceIndex, 3);
        EXPECT_EQ(orb->hitCounter, 0);
        EXPECT_FLOAT_EQ(orb->params[1], 2.0f) << "a contact slows it to 2";
        vantor->objects->ReleaseAll();
    }
}

TEST_F(FanOrbs, HomingOrbHitsAgainSixFramesAfterAHitAndBurstsWhenItsHitsAreUsed) {
    VantorObject* orb = Spawn(810, {0, 0, 2});
    Contact(orb, kHitLanded);
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_EQ(orb->hitResult, kHitLanded) << frame;
        Pass();
    }
    EXPECT_EQ(orb->hitResult, kHitNone);
    EXPECT_EQ(orb->sequenceIndex, 2);
    Contact(orb, kHitLanded);
    Pass();
    EXPECT_EQ(orb->sequenceIndex, 3) << "its second hit was its last";
}

TEST_F(FanOrbs, OrbsShatterWhenTheOwnerIsHurt) {
    struct Case {
        int16_t action;
        std::vector<float> params;
        int16_t ownerAction;
        bool dies;
        int sparks;  // effects 200
        int shards;  // effects 201
    };
    const Case cases[] = {
        {810, {0, 10, 0}, 60, true, 2, 8},   {810, {0, 0, 3}, 60, false, 0, 0},
        {811, {0, 10, 0}, 60, true, 1, 4},   {812, {0, 10, 1}, 60, true, 2, 8},
        {812, {0, 0, 2, 0}, 60, true, 0, 4}, {812, {0, 10, 0}, kActionStand, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at " << c.params[2]);
        VantorObject* orb = Spawn(c.action, c.params);
        const ManagedHandle handle = orb->handle;
        vantor->action = c.ownerAction;
        effects.created.clear();
        Pass();
        EXPECT_EQ(!Alive(handle), c.dies);
        EXPECT_EQ(effects.Count(200), c.sparks);
        EXPECT_EQ(effects.Count(201), c.shards);
        vantor->action = kActionStand;
        vantor->objects->ReleaseAll();
    }
}

// ---- 811: flies on with a trail, sparks on contact ----

TEST_F(FanOrbs, TrailOrbFliesWithItsLayerAndLeavesParticles) {
    SeedRandom(5);
    VantorObject* orb = Spawn(811, {-10, 24, 0});
    ASSERT_EQ(ObjectsOf(811, 1).size(), 1u);
    VantorObject* layer = ObjectsOf(811, 1)[0];
    // The particle offsets are drawn y first, then x.
    SeedRandom(9);
    const float dy = static_cast<float>(RandomInt(32)) - 16.0f;
    const float dx = static_cast<float>(RandomInt(32)) - 16.0f;
    SeedRandom(9);
    Pass();
    EXPECT_NE(orb->trail, nullptr);
    EXPECT_NEAR(orb->x - 400.0f, CosDeg(-10) * 24.0f, 1e-3f);
    EXPECT_NEAR(orb->y - 200.0f, -SinDeg(-10) * 24.0f, 1e-3f);
    EXPECT_FLOAT_EQ(layer->x, orb->x);
    EXPECT_FLOAT_EQ(layer->y, orb->y);
    EXPECT_FLOAT_EQ(layer->rotationZ, -10.0f);
    const std::vector<VantorObject*> particles = ObjectsOf(811, 5);
    ASSERT_EQ(particles.size(), 1u);
    // Made where the orb was before it moved; then it drifted 5 along the angle in its own update.
    EXPECT_NEAR(particles[0]->x, 400.0f + dx + CosDeg(-10) * 5.0f, 1e-3f);
    EXPECT_NEAR(particles[0]->y, 200.0f + dy - SinDeg(-10) * 5.0f, 1e-3f);
    EXPECT_EQ(Alpha(*particles[0]), 245);
    EXPECT_EQ(particles[0]->hitCounter, 0);
    // One particle every fourth frame.
    Pass(8);
    EXPECT_EQ(ObjectsOf(811, 5).size(), 3u);
    // The particle fades by 10 a frame and is gone once at 10 or less: 26 updates in all.
    EXPECT_EQ(PassesUntilGone(particles[0]->handle), 17);
}

TEST_F(FanOrbs, TrailOrbNearlyStopsOnEachContactAndSparksOnItsFirstFrame) {
    VantorObject* orb = Spawn(811, {0, 20, 0});
    Pass();
    Contact(orb, kHitLanded);
    const size_t sparks = ObjectsOf(811, 3).size() + ObjectsOf(811, 4).size();
    struct Frame {
        float factor;
        int32_t result;
    };
    // Held at 0.1 for three frames, re-armed with 0.5, then back to full speed.
    const Frame frames[] = {{0.1f, kHitLanded}, {0.1f, kHitLanded}, {0.5f, kHitNone}, {1.0f, kHitNone}};
    for (const Frame& f : frames) {
        Pass();
        EXPECT_FLOAT_EQ(orb->objectValues[0], f.factor);
        EXPECT_EQ(orb->hitResult, f.result);
    }
    // One spark in sequence 3 and two turned ones in sequence 4, on the contact's first frame only.
    EXPECT_EQ(ObjectsOf(811, 3).size() + ObjectsOf(811, 4).size(), sparks + 3);
    EXPECT_EQ(ObjectsOf(811, 4).size(), 2u);
}

TEST_F(FanOrbs, TrailOrbEndsWhenItsHitsAreUsedAndItsLayerGoesWithIt) {
    struct Case {
        int8_t level;
        int hits;
    };
    for (const Case& c : {Case{0, 6}, Case{3, 7}, Case{4, 8}}) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level});
        vantor->skillLevels[4] = c.level;
        VantorObject* orb = Spawn(811, {0, 10, 0});
        const ManagedHandle layer = ObjectsOf(811, 1)[0]->handle;
        int hits = 0;
        while (orb->sequenceIndex == 0 && hits < 20) {
            Contact(orb, kHitLanded);
            ++hits;
            Pass(3);  // re-armed on the third frame
        }
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(orb->sequenceIndex, 2);
        EXPECT_EQ(orb->trail, nullptr);
        EXPECT_FALSE(Alive(layer));
        // The end burst stretches out and thins by 0.85 a frame from 2.0: 29 updates, two of
        // them in the last contact's hold.
        EXPECT_EQ(PassesUntilGone(orb->handle), 27);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(FanOrbs, TrailOrbGuardedFifteenTimesOrClashedOnceEnds) {
    struct Case {
        int32_t result;
        int contacts;
    };
    for (const Case& c : {Case{kHitGrazed, 15}, Case{kHitClashHeld, 1}, Case{kHitClashLost, 1}}) {
        SCOPED_TRACE(c.result);
        VantorObject* orb = Spawn(811, {0, 10, 0});
        int contacts = 0;
        while (orb->sequenceIndex == 0 && contacts < 30) {
            Contact(orb, c.result);
            ++contacts;
            Pass();
        }
        EXPECT_EQ(contacts, c.contacts);
        EXPECT_EQ(orb->sequenceIndex, 2);
        vantor->objects->ReleaseAll();
    }
}

// ---- 812: slows, splits ----

TEST_F(FanOrbs, SplitOrbStopsThenSplitsIntoPiecesByLevel) {
    struct Case {
        int8_t level;
        int pieces;
        float step;
    };
    const Case cases[] = {{0, 6, 60}, {1, 6, 60}, {2, 8, 45}, {3, 8, 45}, {4, 10, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level});
        vantor->skillLevels[8] = c.level;
        VantorObject* orb = Spawn(812, {30, 15, 0});
        const ManagedHandle handle = orb->handle;
        // Full size after 11 updates; the slowing starts on the next.
        EXPECT_EQ(PassesInSequence(orb, 0), 11);
        EXPECT_FLOAT_EQ(orb->params[1], 15.0f);
        // Ten frames to stop, the fourth frame at rest splits it.
        int passes = 0;
        while (Alive(handle) && passes < 40) {
            Pass();
            ++passes;
        }
        EXPECT_EQ(passes, 13);
        const std::vector<VantorObject*> pieces = ObjectsOf(812, 2);
        ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces);
        for (int i = 0; i < c.pieces; ++i) {
            const VantorObject& piece = *pieces[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(piece.params[0], 30.0f) << "flies on along the orb's angle";
            EXPECT_FLOAT_EQ(piece.params[3], 30.0f + static_cast<float>(i) * c.step);
            EXPECT_EQ(piece.hitCounter, 1);
        }
        // A burst on the one frame at rest whose sequence time is a multiple of 3 (the slowing
        // began one frame into its sequence), and one where it split.
        EXPECT_EQ(ObjectsOf(812, 3).size(), 2u);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(FanOrbs, SplitPieceIsPushedAlongItsOwnAngleAndBurstsOnAnyContact) {
    VantorObject* piece = Spawn(812, {0, 0, 2, 90});
    EXPECT_FLOAT_EQ(piece->objectValues[0], 13.0f);
    Pass();
    // Speed 0.75 along the flight angle, push 13 along 90 degrees (not turned upward).
    EXPECT_NEAR(piece->vx, 0.75f, 1e-4f);
    EXPECT_NEAR(piece->vy, 13.0f, 1e-4f);
    EXPECT_FLOAT_EQ(piece->objectValues[0], 12.75f);
    EXPECT_EQ(ObjectsOf(812, 4).size(), 1u) << "a copy on its first frame";
    Contact(piece, kHitGrazed);
    const float x = piece->x;
    Pass();
    EXPECT_EQ(piece->sequenceIndex, 3);
    EXPECT_FLOAT_EQ(piece->x, x) << "no move on the contact frame";
}

TEST_F(FanOrbs, SplitOrbBurstsOnAContactWhileSlowingOnceItsGuardsAreUsed) {
    struct Case {
        int8_t level;
        int32_t result;
        int contacts;
    };
    const Case cases[] = {{0, kHitGrazed, 5}, {2, kHitGrazed, 10}, {4, kHitGrazed, 20}, {0, kHitLanded, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int{c.level} << " result " << c.result);
        vantor->skillLevels[8] = c.level;
        // Slowing from a speed high enough not to stop during the contacts.
        VantorObject* orb = Spawn(812, {0, 60, 1});
        int contacts = 0;
        while (orb->sequenceIndex == 1 && contacts < 30) {
            Contact(orb, c.result);
            ++contacts;
            Pass();
        }
        EXPECT_EQ(contacts, c.contacts);
        EXPECT_EQ(orb->sequenceIndex, 3);
        vantor->objects->ReleaseAll();
    }
}

}  // namespace
}  // namespace vantor_test
