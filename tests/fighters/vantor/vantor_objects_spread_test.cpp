/*
 * Advances the pooled objects 815, 816 and 817 pass by pass and checks how they move, arm, hit,
 * fade and leave followers behind. Each case spawns an object straight into Vantor's pool, writes
 * his action and sequence by hand, and then runs Pass, in which the objects read those fields.
 * Contacts are faked by writing hitResult between passes, and card levels are written before the
 * spawn whose lifetime they decide. Tests that loop over a table empty the pool or wait for the
 * object to go before the next row, because the checks count live objects.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using shared_objects::Alpha;

struct SpreadObjects : VantorObjectFixture {
    void SetUp() override {
        VantorObjectFixture::SetUp();
        // Far from every trap unless a case brings it near.
        dummy->x = 1200.0f;
        dummy->y = 0.0f;
        OwnerAt(kActionStand);
    }

    // The owner in an action at a sequence, as the objects read it (the fighter is not stepped).
    void OwnerAt(int16_t action, int16_t sequence = 0) {
        vantor->action = action;
        vantor->sequenceIndex = sequence;
    }

    void Level(int card, int level) { vantor->skillLevels[card] = static_cast<int8_t>(level); }

    // Handles of the live objects of an action in a sequence.
    std::set<ManagedHandle> Handles(int16_t action, int16_t sequence) const {
        // Keeping handles in a set lets a caller gather objects over many passes: an insert that
        // reports a new element marks an object not seen before, even if earlier ones are already
        // gone.
        std::set<ManagedHandle> handles;
        for (VantorObject* object : ObjectsOf(action, sequence))
            handles.insert(object->handle);
        return handles;
    }
};

// ---- 815 ----

TEST_F(SpreadObjects, SpreadPiecesClimbAlongTheirAngleAndBecomeTheFlashThatPlacesTheField) {
    // Parameters are angle, speed and starting sequence: at 30 degrees and speed 10 the first pass
    // moves the piece by about 8.66 across and 5 up.
    VantorObject* piece = Spawn(815, {30, 10, 0}, 400, 200);
    Pass();
    // This object climbs for a positive angle.
    EXPECT_NEAR(piece->x, 400.0f + CosDeg(30) * 10.0f, 1e-3f);
    EXPECT_NEAR(piece->y, 200.0f + SinDeg(30) * 10.0f, 1e-3f);
    EXPECT_EQ(PassesUntilGone(piece->handle), 15) << "flies 15 frames";
    ASSERT_EQ(ObjectsOf(815, 4).size(), 1u);
    Pass(4);
    EXPECT_TRUE(ObjectsOf(815, 3).empty());
    Pass();
    ASSERT_EQ(ObjectsOf(815, 3).size(), 1u) << "the field on the flash's fifth frame";

    // A piece thrown into the pulse swells and fades out instead.
    vantor->objects->ReleaseAll();
    // The empty pool at the end shows that this start sequence leaves no field behind: one would
    // still be live, since even at level 0 it lasts 90 frames.
    VantorObject* pulse = Spawn(815, {-27, 13, 2});
    Pass(16);
    EXPECT_EQ(pulse->sequenceIndex, 1);
    EXPECT_EQ(PassesUntilGone(pulse->handle), 18) << "alpha 255 in steps of 15";
    EXPECT_TRUE(ObjectsOf(815).empty());
}

// The life in the table is counted in passes: life + 1 passes still hit at full alpha, and the
// pass after that clears the hits and starts the fade. Level 6 gives the same 240 as level 4.
TEST_F(SpreadObjects, FieldLastsByTheCardLevelThenStopsHittingAndFades) {
    struct Case {
        int level;
        int life;
    };
    const Case cases[] = {{0, 90}, {1, 150}, {2, 180}, {3, 210}, {4, 240}, {6, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(1, c.level);
        VantorObject* field = Spawn(815, {0, 0, 3});
        Pass(c.life + 1);
        EXPECT_GT(field->hitCounter, 0);
        EXPECT_EQ(Alpha(*field), 255);
        Pass();
        EXPECT_EQ(field->hitCounter, 0);
        EXPECT_EQ(Alpha(*field), 245);
        EXPECT_EQ(field->colour & 0x00FFFF00u, 0x00F5F500u) << "red and green dim with it";
        // From 245 in steps of 10, 24 passes leave 5 and the 25th frees the field.
        EXPECT_EQ(PassesUntilGone(field->handle), 25);
    }
}

TEST_F(SpreadObjects, StartingTheSpreadAgainOrAGuardedCountEndsTheFieldsHits) {
    struct Case {
        const char* what;
        int16_t ownerAction;
        int16_t ownerSequence;
        int32_t hitResult;
        bool ends;
    };
    const Case cases[] = {
        {"spread started again", 520, 0, kHitNone, true},
        {"air spread started again", 523, 0, kHitNone, true},
        {"the spread past its start", 520, 1, kHitNone, false},
        {"another skill", 525, 0, kHitNone, false},
        {"a lost clash", kActionStand, 0, kHitClashLost, true},
        {"a landed hit re-arms later", kActionStand, 0, kHitLanded, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level(1, 0);
        VantorObject* field = Spawn(815, {0, 0, 3});
        Pass();
        // The owner holds the tested state for one pass only and stands again before the check, so
        // an ending has to be remembered by the field and not just read from where he is now.
        OwnerAt(c.ownerAction, c.ownerSequence);
        field->hitResult = c.hitResult;
        Pass();
        OwnerAt(kActionStand);
        if (c.ends) {
            // The next frame it fades.
            Pass();
            EXPECT_EQ(field->hitCounter, 0);
            EXPECT_LT(Alpha(*field), 255);
        } else {
            EXPECT_GT(field->hitCounter, 0);
        }
        vantor->objects->ReleaseAll();
    }
    // A contact re-arms six frames later.
    VantorObject* field = Spawn(815, {0, 0, 3});
    field->hitResult = kHitLanded;
    Pass(5);
    EXPECT_EQ(field->hitResult, kHitLanded);
    Pass();
    EXPECT_EQ(field->hitResult, kHitNone);
}

// ---- 816 ----

TEST_F(SpreadObjects, BladeHitsOnlyOnceFadedInAndStopsAfterItsFirstCleanHit) {
    OwnerAt(525, 1);
    VantorObject* blade = Spawn(816, {0, 0, 0});
    // Alpha reaches 240 after 12 passes; the 13th would make 260 and is held at 255. That same
    // pass arms the single hit and turns the blade from backing off to moving forward.
    Pass(12);
    EXPECT_EQ(blade->hitCounter, 0);
    EXPECT_LT(blade->vx, 0.0f) << "it backs off while fading in";
    EXPECT_EQ(ObjectsOf(816, 3).size(), 4u) << "an afterimage every third frame";
    Pass();
    EXPECT_EQ(Alpha(*blade), 255);
    EXPECT_EQ(blade->hitCounter, 1) << "13 frames of +20";
    EXPECT_FLOAT_EQ(blade->vx, 1.5f);
    blade->hitResult = kHitLanded;
    const float x = blade->x;
    Pass();
    EXPECT_EQ(blade->hitCounter, 0);
    EXPECT_FLOAT_EQ(blade->x, x) << "stops where it struck";
    EXPECT_EQ(Alpha(*blade), 215);
    EXPECT_EQ(ObjectsOf(816, 2).size(), 1u) << "the end flash";
    // The fade here takes 40 a pass: 215 falls to 15 in five passes and the sixth frees the blade.
    EXPECT_EQ(PassesUntilGone(blade->handle), 6);
}

TEST_F(SpreadObjects, BladeStopsHittingOnceTheMoveThatPlacedItIsLeftOrPastItsGlow) {
    struct Case {
        int16_t action;
        int16_t sequence;
        bool hits;
    };
    // Action and sequence both matter: 525 keeps the blade hitting at sequence 2 but not at 3.
    const Case cases[] = {{525, 2, true},  {529, 0, true},  {528, 1, true},
                          {525, 3, false}, {530, 0, false}, {kActionStand, 0, false}};
    for (int16_t bladeSequence : {0, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "blade " << bladeSequence << " owner " << c.action << "/" << c.sequence);
            OwnerAt(525, 0);
            VantorObject* blade =
                Spawn(816, {bladeSequence == 4 ? 90.0f : 0.0f, 30, static_cast<float>(bladeSequence)});
            Pass(13);
            ASSERT_EQ(blade->hitCounter, 1);
            OwnerAt(c.action, c.sequence);
            Pass();
            EXPECT_EQ(blade->hitCounter, c.hits ? 1 : 0);
            vantor->objects->ReleaseAll();
        }
    }
}

TEST_F(SpreadObjects, VerticalBladesBackOffThenStrikeTowardEachOther) {
    OwnerAt(527, 1);
    VantorObject* lower = Spawn(816, {90, 30, 4}, 400, 50);
    VantorObject* upper = Spawn(816, {-90, 30, 4}, 400, 150);
    // Angle 90 points up and -90 down, so with y 50 and 150 the blades face each other. While
    // fading in, each moves against its angle; on the 13th pass the sign flips and both close the
    // gap.
    Pass();
    EXPECT_FLOAT_EQ(lower->vy, -27.5f);
    EXPECT_FLOAT_EQ(upper->vy, 27.5f);
    Pass(12);
    EXPECT_FLOAT_EQ(lower->vy, 1.5f);
    EXPECT_FLOAT_EQ(upper->vy, -1.5f);
    EXPECT_EQ(lower->hitCounter, 1);
}

TEST_F(SpreadObjects, GlowRidesTheAirTrapAndFadesOnceItIsPastItsGlow) {
    OwnerAt(527, 0);
    vantor->x = 300.0f;
    vantor->y = 180.0f;
    // Spawned at the origin, so only following the owner can put it at 300, 180.
    VantorObject* glow = Spawn(816, {0, 0, 8}, 0, 0);
    Pass(3);
    EXPECT_EQ(glow->x, 300.0f);
    EXPECT_EQ(glow->y, 180.0f);
    EXPECT_EQ(Alpha(*glow), 60) << "fading in from 0";
    OwnerAt(527, 3);
    Pass();
    EXPECT_EQ(Alpha(*glow), 65) << "+20, then -15 once it lets go";
    // At 15 a pass, 65 leaves 5 after four passes and the fifth frees the glow.
    EXPECT_EQ(PassesUntilGone(glow->handle), 5);
}

// ---- 817 ----

TEST_F(SpreadObjects, TrapLivesByTheCardLevelAndThrowsThreeBoltsEveryThirtyFrames) {
    struct Case {
        int level;
        int life;  // frames it ran
    };
    const Case cases[] = {{0, 180}, {2, 300}, {4, 420}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(9, c.level);
        VantorObject* trap = Spawn(817, {0, 0, 0}, 400, 0);
        ASSERT_EQ(ObjectsOf(817, 2).size(), 1u) << "its sparkle";
        std::set<ManagedHandle> bolts;
        std::vector<int32_t> boltFrames;
        int frames = 0;
        while (Alive(trap->handle) && frames < 1000) {
            // Taken before the pass, since the trap's counter may have moved on by the time the
            // new bolt is seen.
            const int32_t elapsed = trap->sequenceElapsed;
            Pass();
            ++frames;
            for (ManagedHandle bolt : Handles(817, 3))
                if (bolts.insert(bolt).second && elapsed < 100)
                    boltFrames.push_back(elapsed);
        }
        // The loop also counts the pass that frees the trap, so a life of 180 takes 181 passes.
        EXPECT_EQ(frames - 1, c.life);
        EXPECT_EQ(boltFrames, (std::vector<int32_t>{30, 32, 34, 60, 62, 64, 90, 92, 94}));
        Pass();
        EXPECT_TRUE(ObjectsOf(817, 2).empty()) << "the sparkle goes with its trap";
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SpreadObjects, PlacingTheTrapAgainEndsTheOldOne) {
    Level(9, 4);
    VantorObject* trap = Spawn(817, {0, 20, 9}, 400, 0);
    Pass(10);
    OwnerAt(531, 1);
    Pass();
    EXPECT_TRUE(Alive(trap->handle));
    OwnerAt(530, 0);
    Pass();
    EXPECT_FALSE(Alive(trap->handle));
}

TEST_F(SpreadObjects, SlidingTrapComesToRestBeforeItArms) {
    VantorObject* trap = Spawn(817, {0, 20, 9}, 400, 0, -1);
    Pass();
    EXPECT_FLOAT_EQ(trap->x, 380.5f) << "20 less 0.5, in its facing";
    // After 40 passes in all, the steps 19.5, 19, down to 0.5 and 0 add up to 390, so the trap
    // rests at x 10.
    Pass(39);
    EXPECT_FLOAT_EQ(trap->vx, 0.0f);
    EXPECT_FLOAT_EQ(trap->x, 400.0f - 390.0f) << "19.5 + 19 + ... + 0.5";
    // At rest by then, and armed from frame 30 of its sequence: the opponent at its place sets it off.
    dummy->x = trap->x;
    dummy->y = -10.0f;
    Pass();
    EXPECT_EQ(trap->sequenceIndex, 6);
}

TEST_F(SpreadObjects, TrapExplodesOnlyWhenTheOpponentIsNearAtItsHeightAfterThirtyFrames) {
    struct Case {
        float dx, dy;
        int armedAfter;  // passes before the opponent is brought near
        bool explodes;
    };
    // The rows sit on the limits: 120 across and 10 in height still set it off, 121 or 11 do not,
    // and 29 passes are one too few.
    const Case cases[] = {
        {120, 10, 30, true}, {-120, -10, 30, true}, {121, 0, 30, false},
        {0, 11, 30, false},  {0, 0, 29, false},     {0, 0, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " after " << c.armedAfter);
        VantorObject* trap = Spawn(817, {0, 0, 0}, 400, 0);
        Pass(c.armedAfter);
        dummy->x = 400.0f + c.dx;
        dummy->y = c.dy;
        Pass();
        EXPECT_EQ(trap->sequenceIndex, c.explodes ? 6 : 0);
        if (c.explodes) {
            EXPECT_EQ(trap->children.size(), 15u) << "the body and fourteen shards";
            EXPECT_EQ(ObjectsOf(817, 4).size(), 1u);
            EXPECT_EQ(ObjectsOf(817, 8).size(), 14u);
        }
        dummy->x = 1200.0f;
        dummy->y = 0.0f;
        vantor->objects->ReleaseAll();
    }
}

TEST_F(SpreadObjects, ExplosionRingsFourTimesAndItsBodyStopsHittingAndEndsWithItsCore) {
    VantorObject* trap = Spawn(817, {0, 0, 0}, 400, 0);
    Pass(30);
    dummy->x = 400.0f;
    dummy->y = 0.0f;
    Pass();
    ASSERT_EQ(trap->sequenceIndex, 6);
    VantorObject* body = ObjectsOf(817, 4).at(0);
    EXPECT_EQ(body->hitCounter, 5);
    std::set<ManagedHandle> rings;
    // Gathering handles on each pass also counts rings that have vanished by the end; a fifth ring
    // at frame 40 would be caught here too.
    for (int frame = 0; frame < 45; ++frame) {
        Pass();
        for (ManagedHandle ring : Handles(817, 1))
            rings.insert(ring);
    }
    EXPECT_EQ(rings.size(), 4u) << "rings at its frames 0, 10, 20 and 30";
    EXPECT_EQ(body->hitCounter, 0) << "its hits end at the core's frame 40";
    // The loop has run the core's frames 0 to 44. Ten more passes lead up to frame 55, then twelve
    // fades of 20 take 255 down to 15 and the thirteenth frees it: 10 + 13 = 23.
    EXPECT_EQ(PassesUntilGone(trap->handle), 23) << "the core fades from its frame 55, by 20 a frame";
    Pass();
    EXPECT_TRUE(ObjectsOf(817, 4).empty());
}

TEST_F(SpreadObjects, BoltWandersAndLivesFiftyOneFrames) {
    VantorObject* bolt = Spawn(817, {0, 0, 3}, 400, 300);
    Pass();
    EXPECT_NE(bolt->trail, nullptr);
    EXPECT_GE(bolt->Param(1), 40.0f);
    EXPECT_LT(bolt->Param(1), 100.0f);
    EXPECT_EQ(PassesUntilGone(bolt->handle), 51);
}

}  // namespace
}  // namespace vantor_test
