/*
 * Poses Vantor by writing its action, sequence and frame directly, spawns one of its objects with
 * a parameter list, and steps it with Pass to check when it follows its owner, hits, changes
 * sequence and ends. Contacts are played by writing hitResult or hitCounter on the object. Cases
 * in a table share one fixture, so each empties the object pool before the next; otherwise
 * leftovers would be counted again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

struct LaterObjects : VantorObjectFixture {
    // Puts the frame back to 0, so a test that needs another frame sets it after this call.
    // Leaving out the position moves the owner back to 300, 50.
    void OwnerAt(int16_t action, int16_t sequence, float x = 300.0f, float y = 50.0f) {
        vantor->action = action;
        vantor->sequenceIndex = sequence;
        vantor->frameIndex = 0;
        vantor->x = x;
        vantor->y = y;
    }
};

// A lifetime of 1 means the object is gone after the very next pass; 10 covers a nine-frame fade.
// Slide 541 shows both: moving on to sequence 5 leaves a fade, while being hit into action 72 ends
// the effect at once.
TEST_F(LaterObjects, HeldEffectsRideTheirMoveAndEndWhenItMovesOn) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int16_t ownerAction;
        int16_t ownerSequence;
        int16_t laterAction;  // what the owner does next
        int16_t laterSequence;
        int lifetime;  // passes from then on until the pool freed it
    };
    const Case cases[] = {
        {"820 on the slide, which ends: fades for 9 frames", 820, {0, 0, 0}, 541, 3, 541, 5, 10},
        {"820 on the slide, hit out of it", 820, {0, 0, 0}, 541, 4, 72, 0, 1},
        {"820 on the dive, which lands", 820, {0, 0, 3}, 540, 3, 540, 4, 1},
        {"825 on the rising attack, which ends", 825, {0, 12, 0}, 560, 1, 0, 0, 1},
        {"826 on the landing strike, which moves on: runs out", 826, {0, 0, 0}, 565, 1, 565, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerAt(c.ownerAction, c.ownerSequence);
        VantorObject* object = Spawn(c.action, c.params);
        Pass();
        // The owner moves between two passes, so matching 520, 130 proves that the object follows
        // it.
        OwnerAt(c.ownerAction, c.ownerSequence, 520.0f, 130.0f);
        Pass();
        ASSERT_TRUE(Alive(object->handle));
        EXPECT_FLOAT_EQ(object->x, 520.0f);
        EXPECT_FLOAT_EQ(object->y, 130.0f);
        OwnerAt(c.laterAction, c.laterSequence);
        EXPECT_EQ(PassesUntilGone(object->handle), c.lifetime);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(LaterObjects, TheRisingEffectWaitsWhileItsMoveIsInHitStop) {
    OwnerAt(560, 0);
    VantorObject* object = Spawn(825, {0, 12, 0});
    Pass();
    // Three passes in hit stop must leave this count alone and the next must add exactly 1, so
    // held frames are not made up later.
    const int32_t elapsed = object->sequenceElapsed;
    vantor->hitStop = 5;
    Pass(3);
    EXPECT_EQ(object->sequenceElapsed, elapsed);
    vantor->hitStop = 0;
    Pass();
    EXPECT_EQ(object->sequenceElapsed, elapsed + 1);
}

// A negative vxFactor turns the shot back: at angle 0 the result is 25 * -0.5 = -12.5, at 45
// degrees about 17.68 * 0.25 = 4.42.
TEST_F(LaterObjects, AnAirShotBouncesBackWhenUsedUpAndForwardOffTheGroundLine) {
    struct Case {
        const char* what;
        float angle;
        float y;
        bool usedUp;
        int passes;      // after the first, until it bounces
        float vxFactor;  // of its flight speed along x
    };
    const Case cases[] = {
        {"used up without a clean hit", 0.0f, 200.0f, true, 1, -0.5f},
        {"down to the ground line", 45.0f, 10.0f, false, 1, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VantorObject* shot = Spawn(821, {c.angle, 25.0f, 0.0f}, 400.0f, c.y);
        Pass();  // armed on its first frame
        // Zeroed only after the first pass, because that pass arms the shot.
        if (c.usedUp)
            shot->hitCounter = 0;
        Pass(c.passes);
        ASSERT_EQ(shot->sequenceIndex, 1);
        EXPECT_NEAR(shot->vx, CosDeg(c.angle) * 25.0f * c.vxFactor, 1e-4f);
        EXPECT_GE(shot->vy, 7.0f);
        EXPECT_LE(shot->vy, 12.9f + 1e-4f);
        EXPECT_EQ(ObjectsOf(821, 2).size(), 1u) << "the burst";
        vantor->objects->ReleaseAll();
    }
}

TEST_F(LaterObjects, TheRiseGlowRidesOnlyTheGroundObjectMovesUpToTheirFourthFrameOfSequence3) {
    struct Case {
        const char* what;
        int16_t ownerAction;
        int16_t ownerSequence;
        int16_t ownerFrame;
        bool alive;  // after its first update
    };
    const Case cases[] = {
        {"530 in sequence 2", 530, 2, 0, true},
        {"531 at frame 3 of sequence 3", 531, 3, 3, true},
        {"531 past frame 3 of sequence 3", 531, 3, 4, false},
        {"530 in sequence 4", 530, 4, 0, false},
        {"the air teleport 545 that makes it", 545, 2, 0, false},
        {"the air teleport 546 that makes it", 546, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerAt(c.ownerAction, c.ownerSequence, 700.0f, 240.0f);
        vantor->frameIndex = c.ownerFrame;
        VantorObject* glow = Spawn(821, {0, 0, 3});
        Pass();
        ASSERT_EQ(Alive(glow->handle), c.alive);
        if (c.alive) {
            EXPECT_FLOAT_EQ(glow->x, 700.0f);
            EXPECT_FLOAT_EQ(glow->y, 340.0f);
        }
        vantor->objects->ReleaseAll();
    }
}

// The fourth parameter is the delay: twenty passes of waiting, launch on the 21st. Speed falls
// from 10 to 8.5, then 7.225, and reaches the 0.5 floor on the 19th. The blade can hit during the
// first 15 passes, not during the next five, and again from its launch.
TEST_F(LaterObjects, ABladeWaitsSlowingThenAimsAtTheOpponentAndAccelerates) {
    Learn(10, 4);
    dummy->x = 1100.0f;
    dummy->y = 0.0f;
    VantorObject* blade = Spawn(822, {0.0f, 10.0f, 0.0f, 20.0f}, 400.0f, 200.0f);
    ASSERT_EQ(blade->hitCounter, 1) << "a waiting blade hits from level 4 on";
    float speed = 10.0f;
    for (int pass = 0; pass < 20; ++pass) {
        Pass();
        speed = std::max(speed * 0.85f, 0.5f);
        EXPECT_NEAR(blade->Param(1), speed, 1e-4f);
        EXPECT_EQ(blade->hitCounter, pass < 15 ? 1 : 0) << "after " << pass + 1;
        EXPECT_EQ(blade->frameIndex, 0);
    }
    Pass();
    ASSERT_EQ(blade->frameIndex, 1) << "launched once its delay has passed";
    EXPECT_EQ(blade->hitCounter, 1);
    EXPECT_EQ(ObjectsOf(822, 1).size(), 1u) << "its glow";
    // Aimed at the opponent's body, 100 above the floor, give or take 15 degrees.
    const float aim = Atan2Deg(200.0f - 100.0f, 1100.0f - 400.0f);
    // Height is taken as blade minus target, so a positive angle points down: atan2(100, 700) is
    // about 8.1 degrees, allowing roughly -6.9 to 23.1.
    EXPECT_LE(AbsF(blade->Param(0) - aim), 15.0f + 1e-3f);
    for (float expected : {6.5f, 8.0f, 9.5f}) {
        Pass();
        EXPECT_NEAR(blade->Param(1), expected, 1e-4f);
    }
}

TEST_F(LaterObjects, EveryBladeBurstsWhenVantorFalls) {
    std::vector<ManagedHandle> blades;
    // After eight passes the blade with delay 5 has launched and the others still wait, so the
    // fall is tested in both states.
    for (float delay : {5.0f, 30.0f, 40.0f})
        blades.push_back(Spawn(822, {0.0f, 10.0f, 0.0f, delay})->handle);
    Pass(8);  // the first one flies
    vantor->life = 0;
    Pass();
    for (ManagedHandle handle : blades)
        EXPECT_FALSE(Alive(handle));
    EXPECT_EQ(ObjectsOf(822, 2).size(), 3u);
    EXPECT_EQ(ObjectsOf(822, 3).size(), 3u);
}

TEST_F(LaterObjects, DriftingParticlesRiseAtLeastOneAFrame) {
    VantorObject* particle = Spawn(822, {0, 0, 5, 0});
    EXPECT_GE(particle->vy, 2.0f);
    EXPECT_LE(particle->vy, 5.9f + 1e-4f);
    float before = particle->y;
    // Fifty passes must bring even the fastest start, 5.9, down to 1.0.
    for (int pass = 0; pass < 50; ++pass) {
        Pass();
        ASSERT_TRUE(Alive(particle->handle));
        EXPECT_GE(particle->y - before, 1.0f - 1e-4f);
        before = particle->y;
    }
    EXPECT_FLOAT_EQ(particle->vy, 1.0f);
}

TEST_F(LaterObjects, TheHeldFieldEndsAtTheGuardedContactItsLevelAllows) {
    const std::pair<int8_t, int> cases[] = {{0, 7}, {2, 13}, {4, 19}};
    for (const auto& [level, contacts] : cases) {
        SCOPED_TRACE(testing::Message() << "card 111 at level " << int{level});
        Learn(11, level);
        OwnerAt(570, 2);
        VantorObject* field = Spawn(827, {0, 1, 0});
        int guarded = 0;
        // hitResult is written before each pass to play a new guarded contact. The one that pushes
        // the field out of sequence 0 counts too, giving 7 + 3 * level: 7, 13 and 19.
        while (field->sequenceIndex == 0 && guarded < 40) {
            field->hitResult = kHitGrazed;
            Pass();
            ++guarded;
        }
        EXPECT_EQ(guarded, contacts);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(LaterObjects, TheHeldFieldHitsAgainSevenFramesAfterAContactAndEndsWithItsMove) {
    OwnerAt(570, 2);
    VantorObject* field = Spawn(827, {0, 1, 0});
    Pass();
    field->hitResult = kHitLanded;
    int passes = 0;
    // The cap makes a field that never re-arms fail the count instead of looping forever.
    while (field->hitResult != kHitNone && passes < 20) {
        Pass();
        ++passes;
    }
    EXPECT_EQ(passes, 7);
    OwnerAt(0, 0);
    // The owner moved on: the field fades through its sequence 1 (9 frames) and ends.
    EXPECT_EQ(PassesUntilGone(field->handle), 10);
}

}  // namespace
}  // namespace vantor_test
