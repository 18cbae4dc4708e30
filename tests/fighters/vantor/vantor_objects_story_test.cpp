// The objects of Vantor's story spell cards, spawned straight into his pool with the parameters
// his story moves give them, at each computer difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/character_object_manager.h"
#include "fighter/shared_object_conventions.h"
#include "platform/os/rounding.h"
#include "vantor_object_fixture.h"

namespace vantor_test {
namespace {

using shared_objects::Alpha;

// Written straight into the owner's action to make him count as hurt; no hit is dealt to him for
// it.
constexpr int16_t kHurt = 72;

// Parks the opponent far to the right and stands the owner still. Each case then takes him through
// his moves by writing fields, and the objects see the change in the next pass.
struct StoryObjects : VantorObjectFixture {
    void SetUp() override {
        VantorObjectFixture::SetUp();
        dummy->x = 1100.0f;
        dummy->y = 0.0f;
        OwnerAt(kActionStand, 0);
    }

    // The owner in an action at a sequence and frame, as the objects read it (not stepped).
    void OwnerAt(int16_t action, int16_t sequence, int16_t frame = 0) {
        vantor->action = action;
        vantor->sequenceIndex = sequence;
        vantor->frameIndex = frame;
    }
    // Goes to the shared battle state. Call it before Spawn: ring orbs, scattered shots and big
    // orbs already hold values chosen by difficulty when Spawn returns.
    void Difficulty(int d) { BattleStateInstance.difficulty = d; }

    // Passes until the object leaves its sequence or dies; the passes it took (-1 past limit).
    int PassesInSequence(VantorObject* object, int limit = 2000) {
        // Handle and sequence are noted before stepping. Alive is asked first in the loop, so the
        // sequence of an object that has gone is not read. The pass that makes the change is
        // counted; the beam case uses -1 as its expected result.
        const ManagedHandle handle = object->handle;
        const int16_t sequence = object->sequenceIndex;
        for (int n = 1; n <= limit; ++n) {
            Pass();
            if (!Alive(handle) || object->sequenceIndex != sequence)
                return n;
        }
        return -1;
    }
};

// ---- 900 ----

TEST_F(StoryObjects, AFanOrbSpiralsTurnsBackSlowingAndBurstsIntoAStandingShotAndAFlash) {
    // The parameters are angle, speed, starting sequence and the elapsed frame at which the orb
    // turns back.
    VantorObject* orb = Spawn(900, {30.0f, 7.5f, 0.0f, 20.0f});
    // The turn can differ from orb to orb, so the test reads the one this orb holds and follows
    // the path with it instead of expecting a fixed curve.
    const float turn = orb->objectValues[0];
    ASSERT_GE(turn, 0.75f);
    ASSERT_LE(turn, 2.99f + 1e-4f);
    ASSERT_EQ(ObjectsOf(900, 1).size(), 1u) << "its trail emitter";
    float angle = 30.0f;
    float speed = 7.5f;
    int passes = 0;
    float lastX = orb->x, lastY = orb->y;  // where it bursts: it moves after the burst test
    while (Alive(orb->handle) && passes < 1000) {
        Pass();
        ++passes;
        // The bursting pass frees the orb before moving it, so the model must not add a turn for
        // this pass.
        if (!Alive(orb->handle))
            break;
        // It spirals until elapsed 20, and from that frame on turns back.
        if (passes <= 21)
            angle -= 2.0f * turn;
        // Pass 21 falls under both rules, since it sees elapsed 20: the orb turns on by two steps
        // and back by one. With a turn of 1, the angle is -10 after pass 20, -11 after pass 21 and
        // -10 again after pass 22.
        if (passes >= 21) {
            speed *= 0.99f;
            angle += turn;
        }
        ASSERT_NEAR(orb->Param(0), angle, 1e-2f) << "pass " << passes;
        ASSERT_FLOAT_EQ(orb->rotationZ, orb->Param(0));
        ASSERT_NEAR(orb->vx, CosDeg(angle) * speed, 1e-3f);
        lastX = orb->x;
        lastY = orb->y;
    }
    // Applies the slowing of the final pass, which the loop left out. From 7.5, 200 slowings leave
    // about 1.005 and the 201st drops it below 1, so the burst comes in pass 221.
    speed *= 0.99f;
    EXPECT_LE(speed, 1.0f);
    EXPECT_GT(speed / 0.99f, 1.0f) << "it bursts in the first pass its speed is 1 or less";
    const auto shots = ObjectsOf(900, 2);
    const auto flashes = ObjectsOf(900, 3);
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_NEAR(shots[0]->x, lastX, 1e-3f);
    EXPECT_NEAR(shots[0]->y, lastY, 1e-3f);
    EXPECT_FLOAT_EQ(shots[0]->Param(0), flashes[0]->Param(0)) << "one angle for both";
    EXPECT_EQ(shots[0]->hitCounter, 8);
    // The standing shot stays where the orb burst; the flash swells and runs into a puff.
    const float x = shots[0]->x;
    // Thirty passes outlast the flash but not the standing shot, whose shortest lifetime is 180.
    Pass(30);
    EXPECT_FLOAT_EQ(shots[0]->x, x);
    EXPECT_FLOAT_EQ(shots[0]->vx, 0.0f);
    EXPECT_TRUE(ObjectsOf(900, 3).empty());
}

TEST_F(StoryObjects, TheTrailEmitterFollowsItsOrbWithAPuffEveryFiveFramesAndEndsWithIt) {
    VantorObject* orb = Spawn(900, {0.0f, 7.5f, 0.0f, 20.0f});
    VantorObject* trail = ObjectsOf(900, 1).at(0);
    // Ten passes see elapsed 0 to 9, hence two puffs. The positions match right after a pass, so
    // the emitter takes the orb's place once the orb has moved.
    Pass(10);
    EXPECT_FLOAT_EQ(trail->x, orb->x);
    EXPECT_FLOAT_EQ(trail->y, orb->y);
    EXPECT_EQ(ObjectsOf(900, 4).size(), 2u) << "puffs at elapsed 0 and 5";
    orb->life = -1;  // shot down
    Pass();
    EXPECT_FALSE(Alive(orb->handle));
    Pass();
    EXPECT_FALSE(Alive(trail->handle));
}

TEST_F(StoryObjects, StandingShotsLastLongerAtHigherDifficulties) {
    struct Case {
        int difficulty;
        int16_t sequence;
        int16_t lifetime;
    };
    // The lifetime is 180 plus 60 for each step of difficulty. Difficulties 0 and 1 share sequence
    // 2, while 2 and 3 have their own.
    const Case cases[] = {{0, 2, 180}, {1, 2, 240}, {2, 5, 300}, {3, 6, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Difficulty(c.difficulty);
        // With no frames of spiralling, the slowing starts at once: 1.005 times 0.99 is about
        // 0.995, which is below 1, so the orb bursts in its first pass.
        VantorObject* orb = Spawn(900, {0.0f, 1.005f, 0.0f, 0.0f});
        Pass();
        ASSERT_FALSE(Alive(orb->handle));
        const auto shots = ObjectsOf(900, c.sequence);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->objectCounters[0], c.lifetime);
        // It stops hitting once its lifetime is reached, then swells and fades out in 13 frames.
        const ManagedHandle handle = shots[0]->handle;
        // One pass short of the lifetime the shot still holds its 8 hits; the next pass clears
        // them.
        Pass(c.lifetime - 1);
        EXPECT_EQ(shots[0]->hitCounter, 8);
        Pass();
        EXPECT_EQ(shots[0]->hitCounter, 0);
        EXPECT_EQ(PassesUntilGone(handle), 13);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, AStandingShotEndsAtItsTenthGuardedContactOrAClash) {
    struct Case {
        const char* what;
        int32_t result;
        int contacts;  // of that result until it stops hitting
    };
    const Case cases[] = {{"guarded", kHitGrazed, 10}, {"clash won", kHitClashHeld, 1}, {"clash lost", kHitClashLost, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VantorObject* shot = Spawn(900, {0.0f, 0.2f, 2.0f});
        int contacts = 0;
        // objectCounters[2] turns nonzero once the shot has ended. Three passes between contacts
        // give it time to re-arm, so each round counts as a separate contact; the limit of 20
        // keeps the loop finite.
        while (shot->objectCounters[2] == 0 && contacts < 20) {
            shot->hitResult = c.result;
            Pass(3);
            ++contacts;
        }
        EXPECT_EQ(contacts, c.contacts);
        EXPECT_EQ(shot->hitCounter, 0);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, AStandingShotHitsAgainThreeFramesAfterAContact) {
    VantorObject* shot = Spawn(900, {0.0f, 0.2f, 2.0f});
    Pass();
    shot->hitResult = kHitLanded;
    // Set to a value other than the initial 8, so a re-arm that refilled the count would show.
    // Only hitResult may change.
    shot->hitCounter = 7;
    Pass(2);
    EXPECT_EQ(shot->hitResult, kHitLanded);
    Pass();
    EXPECT_EQ(shot->hitResult, kHitNone);
    EXPECT_EQ(shot->hitCounter, 7) << "re-armed, not refilled";
}

// ---- 901 ----

TEST_F(StoryObjects, TheChainLaysEachPieceEightyAheadTurningTowardTheOpponentByDifficulty) {
    const float turns[] = {1.0f, 2.0f, 3.5f, 5.0f};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(testing::Message() << "difficulty " << d);
        Difficulty(d);
        // Aimed straight up: the opponent is far to the right, so every piece turns down by the
        // full step.
        VantorObject* first = Spawn(901, {-80.0f, 0.0f, 0.0f}, 400.0f, 300.0f);
        // Spawning already applies the first turn: at difficulty 0 the piece holds -79, not -80.
        EXPECT_FLOAT_EQ(first->Param(0), -80.0f + turns[d]);
        EXPECT_FLOAT_EQ(first->scaleX, 2.5f);
        // Four passes see elapsed 0 to 3; the fifth sees 4 and lays the next piece.
        Pass(4);
        EXPECT_TRUE(ObjectsOf(901, 0).size() == 1u) << "nothing before elapsed 4";
        Pass();
        const auto pieces = ObjectsOf(901, 0);
        ASSERT_EQ(pieces.size(), 2u);
        ASSERT_EQ(ObjectsOf(901, 1).size(), 1u) << "and a rising piece";
        // The second entry is taken as the newer piece, so this relies on ObjectsOf listing them
        // in spawn order.
        const VantorObject* next = pieces[1];
        const float a = -80.0f + turns[d];
        // Angles are negative upward here, so the sign is turned for the position. At difficulty
        // 0, 80 units along 79 degrees put the next piece near 415.3, 378.5, and its own turn
        // takes it to -78.
        EXPECT_NEAR(next->x, 400.0f + CosDeg(-a) * 80.0f, 1e-3f);
        EXPECT_NEAR(next->y, 300.0f + SinDeg(-a) * 80.0f, 1e-3f);
        EXPECT_NEAR(next->Param(0), a + turns[d], 1e-4f);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, AChainPieceStopsHittingAndFadesFromItsEleventhFrame) {
    VantorObject* piece = Spawn(901, {0.0f, 0.0f, 1.0f}, 400.0f, 300.0f);
    // Passes 1 to 11 keep the hit; the twelfth clears it and takes the first 15 off alpha. From
    // 240, fifteen more passes leave 15 and the sixteenth frees the piece.
    Pass(11);
    EXPECT_EQ(piece->hitCounter, 1);
    EXPECT_FLOAT_EQ(piece->y, 300.0f + 3.0f * 11) << "the rising piece rises by 3";
    Pass();
    EXPECT_EQ(piece->hitCounter, 0);
    EXPECT_EQ(Alpha(*piece), 240);
    // 255 in steps of 15: gone when 15 or less is left.
    EXPECT_EQ(PassesUntilGone(piece->handle), 16);
}

// ---- 910 ----

struct RingCase {
    int difficulty;
    // Shots in one volley; the orb holds this number in objectCounters[2] from its spawn.
    int16_t volley;
    // Added to Vantor's damageTally when the orb is shot down.
    int16_t tally;
    int16_t armour;  // damage it absorbs without breaking
};
// Shared by the volley, armour and match tests, so a change to a row reaches all three.
constexpr RingCase kRingCases[] = {{0, 2, 600, 0}, {1, 4, 500, 0}, {2, 6, 500, 250}, {3, 8, 400, 500}};

// An orb's sequence carries its colour k from 0 to 2: 3 + k moves out, 6 + k is armed, 9 + k
// counts down and 15 + k is its shots. This one starts at 4, so k is 1 and the sequences checked
// are 10, 7 and 16.
TEST_F(StoryObjects, ARingOrbOpensItsOrbitThenFiresVolleysOfItsDifficultyAtItsStaggeredTimes) {
    for (const RingCase& c : kRingCases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Difficulty(c.difficulty);
        vantor->x = 500.0f;
        vantor->y = 100.0f;
        // The second of six: its volleys come 80 frames after the first one's.
        VantorObject* orb = Spawn(910, {60.0f, 0.0f, 4.0f, 80.0f});
        EXPECT_EQ(orb->objectCounters[2], c.volley);
        EXPECT_EQ(orb->objectCounters[4], c.tally);
        // Moving out: the radius opens from 0 to 200 over 90 frames.
        Pass(46);
        // Pass 46 sees elapsed 45, half of the 90 frames. The radius is 200 less a cosine, so it
        // is only about 58.6 there and opens faster in the second half.
        EXPECT_NEAR(orb->Param(1), 200.0f - CosDeg(45.0f) * 200.0f, 1e-3f);
        EXPECT_EQ(PassesInSequence(orb), 45) << "out at elapsed 90";
        ASSERT_EQ(orb->sequenceIndex, 10) << "counting down";
        EXPECT_FLOAT_EQ(orb->Param(1), 200.0f);
        // The fourth parameter is the delay before the first volley, counted from the moment the
        // orb is out.
        EXPECT_EQ(PassesInSequence(orb), 80) << "first volley";
        EXPECT_EQ(orb->sequenceIndex, 7) << "armed";
        EXPECT_EQ(orb->hitCounter, 1);
        const auto shots = ObjectsOf(910, 16);
        ASSERT_EQ(static_cast<int16_t>(shots.size()), c.volley);
        EXPECT_EQ(ObjectsOf(910, 13).size(), 1u) << "the flash";
        for (const VantorObject* shot : shots) {
            // Speeds can vary from shot to shot, so just their range is checked.
            EXPECT_GE(shot->Param(1), 3.0f);
            EXPECT_LE(shot->Param(1), 7.9f + 1e-4f);
            EXPECT_EQ(shot->hitCounter, 1);
        }
        // Then 60 armed frames and 180 counting down, over and over.
        EXPECT_EQ(PassesInSequence(orb), 60);
        EXPECT_EQ(orb->sequenceIndex, 10);
        EXPECT_EQ(orb->hitCounter, 0) << "harmless while it counts down";
        EXPECT_EQ(PassesInSequence(orb), 180);
        EXPECT_EQ(orb->sequenceIndex, 7);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, ARingOrbCirclesVantorAndTurnsFasterUpToADegreeAFrame) {
    vantor->x = 500.0f;
    vantor->y = 100.0f;
    VantorObject* orb = Spawn(910, {0.0f, 0.0f, 3.0f, 0.0f});
    // The orb reaches its orbit in pass 91 and, with no delay, fires in pass 92. The 50 passes
    // that follow stay inside the 60 armed frames.
    Pass(92);
    ASSERT_EQ(orb->sequenceIndex, 6) << "fired at once on reaching its orbit";
    float angle = orb->Param(0);
    for (int pass = 0; pass < 50; ++pass) {
        vantor->x += 2.0f;
        vantor->y += 1.0f;
        Pass();
        // The owner is moved before each pass, and the orb must be on the circle round his new
        // place. The centre lies 100 above his position.
        const float dx = orb->x - vantor->x, dy = orb->y - (vantor->y + 100.0f);
        EXPECT_NEAR(dx, CosDeg(-orb->Param(0)) * 200.0f, 1e-2f);
        EXPECT_NEAR(dy, SinDeg(-orb->Param(0)) * 200.0f, 1e-2f);
        // The turn per pass grows by 0.01: the first pass here turns 0.92, the ninth reaches 1 and
        // the limit holds from then on.
        EXPECT_NEAR(orb->Param(0) - angle, std::min(0.01f * (92 + pass), 1.0f), 1e-3f);
        angle = orb->Param(0);
    }
}

TEST_F(StoryObjects, ARingOrbShotDownWhileCountingDownAddsItsTallyToVantorsDamage) {
    for (const RingCase& c : kRingCases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Difficulty(c.difficulty);
        // The delay of 100 keeps the orb counting down through the two passes after the 92nd
        // instead of firing.
        VantorObject* orb = Spawn(910, {0.0f, 0.0f, 3.0f, 100.0f});
        Pass(92);
        ASSERT_EQ(orb->sequenceIndex, 9);
        const int32_t tally = vantor->damageTally;
        // Life is written directly. With 250 of armour, -250 still holds, while -251 breaks the
        // orb and adds 500 to the tally.
        orb->life = static_cast<int16_t>(-c.armour);
        Pass();
        ASSERT_TRUE(Alive(orb->handle)) << "holds with all its armour spent";
        orb->life = static_cast<int16_t>(-c.armour - 1);
        Pass();
        EXPECT_FALSE(Alive(orb->handle));
        EXPECT_EQ(vantor->damageTally, tally + c.tally);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, WhenTheRingCardEndsEveryOrbitingOrbTurnsIntoAHomingOrbOfItsColour) {
    for (int i = 0; i < 3; ++i)
        Spawn(910, {120.0f * i, 0.0f, 3.0f + i, 40.0f * i});
    Pass(95);  // the first one armed after its first volley, the others counting down
    ASSERT_EQ(ObjectsOf(910, 6).size(), 1u);
    ASSERT_EQ(ObjectsOf(910, 10).size(), 1u);
    ASSERT_EQ(ObjectsOf(910, 11).size(), 1u);
    // The orbs take sequence 2 of 720 as the end of the card, whether they are armed or counting
    // down.
    OwnerAt(720, 2);
    Pass();
    EXPECT_EQ(ObjectsOf(890).size(), 3u) << "a burst where each one left";
    for (int16_t k = 0; k < 3; ++k) {
        const auto homing = ObjectsOf(910, k);
        ASSERT_EQ(homing.size(), 1u) << "variant " << k;
        EXPECT_EQ(homing[0]->hitCounter, 1);
        EXPECT_EQ(homing[0]->objectCounters[1], 1500 - 50) << "fast, and slowing from its first frame";
    }
    // With nothing left in the orbiting sequences, each orb has turned into its homing form and
    // not left a second one on the ring.
    for (int16_t s = 3; s <= 11; ++s)
        EXPECT_TRUE(ObjectsOf(910, s).empty());
}

TEST_F(StoryObjects, AHomingRingOrbStopsAfterThirtyFramesThenHomesAndAccelerates) {
    dummy->x = 1100.0f;
    VantorObject* orb = Spawn(910, {-90.0f, 0.0f, 0.0f}, 400.0f, 300.0f);
    // The speed counter starts at 1500 and loses 50 a pass, so it is exactly 0 after 30 passes.
    // The next pass would take it below 0; it stays at 0 and the orb goes on to frame 1, whose
    // first pass adds 75.
    Pass(30);
    EXPECT_EQ(orb->frameIndex, 0);
    EXPECT_EQ(orb->objectCounters[1], 0);
    EXPECT_FLOAT_EQ(orb->scaleX, 1.5f);
    Pass();
    EXPECT_EQ(orb->frameIndex, 1) << "stopped once its speed would drop below 0";
    EXPECT_EQ(orb->objectCounters[1], 0);
    // The orb points straight up, with the opponent to the right and below, so turning toward him
    // raises the angle.
    const float before = orb->Param(0);
    Pass();
    EXPECT_NE(orb->trail, nullptr) << "its trail from its first frame of homing";
    EXPECT_EQ(orb->objectCounters[1], 75);
    EXPECT_NEAR(orb->Param(0), before + 4.5f, 1e-4f) << "turning toward the opponent below";
}

TEST_F(StoryObjects, AnOrbImpactMakesABurstAndFourSparksOfTheOrbsColour) {
    VantorObject* orb = Spawn(910, {0.0f, 0.0f, 2.0f});
    orb->rotationZ = 40.0f;
    CCameraInstance.shakeAmplitude = 0.0f;
    // Called directly, without a pass, so the values are those OrbImpact leaves before any
    // shrinking. The first argument is the variant handed on to the burst and sparks, the second
    // decides whether the camera shakes.
    orb->OrbImpact(2, true);
    EXPECT_FLOAT_EQ(CCameraInstance.shakeAmplitude, 2.0f);
    EXPECT_EQ(orb->frameIndex, 2);
    EXPECT_EQ(orb->frameTimer, 0);
    EXPECT_FLOAT_EQ(orb->rotationZ, 0.0f);
    EXPECT_FLOAT_EQ(orb->scaleX, 4.0f);
    EXPECT_FLOAT_EQ(orb->scaleY, 4.0f);
    const auto bursts = ObjectsOf(890);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_FLOAT_EQ(bursts[0]->Param(2), 2.0f);
    const auto sparks = ObjectsOf(891);
    ASSERT_EQ(sparks.size(), 4u);
    for (const VantorObject* spark : sparks) {
        EXPECT_FLOAT_EQ(spark->Param(2), 2.0f);
        EXPECT_GE(spark->Param(0), 0.0f);
        EXPECT_LT(spark->Param(0), 360.0f);
        EXPECT_FLOAT_EQ(spark->x, orb->x);
    }
    // The loud call left 2.0 here; cleared so that the check below speaks for the second call
    // alone.
    CCameraInstance.shakeAmplitude = 0.0f;
    orb->OrbImpact(0, false);
    EXPECT_FLOAT_EQ(CCameraInstance.shakeAmplitude, 0.0f) << "a quiet one";
}

TEST_F(StoryObjects, AHomingRingOrbThatMeetsSomethingBurstsAndShrinksAway) {
    VantorObject* orb = Spawn(910, {0.0f, 0.0f, 2.0f});
    ASSERT_EQ(orb->sequenceIndex, 2);
    Pass(3);
    // The contact is faked. The next pass must leave the same state as a loud OrbImpact of variant
    // 2, and take the orb's hit away as well.
    orb->hitResult = kHitLanded;
    CCameraInstance.shakeAmplitude = 0.0f;
    Pass();
    EXPECT_FLOAT_EQ(CCameraInstance.shakeAmplitude, 2.0f);
    EXPECT_EQ(orb->frameIndex, 2);
    EXPECT_EQ(orb->hitCounter, 0);
    EXPECT_FLOAT_EQ(orb->scaleX, 4.0f);
    EXPECT_EQ(ObjectsOf(890, 2).size(), 1u);
    EXPECT_EQ(ObjectsOf(891, 2).size(), 4u);
    // It shrinks by 0.2 a frame until it is below 0.
    EXPECT_EQ(PassesUntilGone(orb->handle), 21);
}

TEST_F(StoryObjects, VolleyShotsPassGuardsByDifficulty) {
    // Guarded contacts a shot survives re-armed; -1: any number.
    const int survived[] = {0, 0, 4, -1};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(testing::Message() << "difficulty " << d);
        Difficulty(d);
        VantorObject* shot = Spawn(910, {0.0f, 3.0f, 15.0f});
        int guarded = 0;
        // objectCounters[0] turns nonzero when the shot ends. At difficulty 2 four guards are
        // survived and the fifth ends it; at 3 the loop runs to its cap of 20, which stands for
        // any number.
        while (shot->objectCounters[0] == 0 && guarded < 20) {
            // What the hit resolution leaves after a guarded contact.
            shot->hitResult = kHitGrazed;
            shot->hitCounter = 0;
            Pass();
            if (shot->objectCounters[0] == 0) {
                ASSERT_EQ(shot->hitResult, kHitNone);
                ASSERT_EQ(shot->hitCounter, 1);
                ++guarded;
            }
        }
        EXPECT_EQ(guarded, survived[d] < 0 ? 20 : survived[d]);
        vantor->objects->ReleaseAll();
    }
}

// ---- 920, 921, 922 ----

TEST_F(StoryObjects, ABeamSwitchesOnOnceItHasReachedTheOpponentForTwentyFramesAndHitsForItsHoldTime) {
    dummy->x = 600.0f;
    dummy->y = 0.0f;
    // From 200 left of the point 100 above the opponent, flying 10 a frame.
    VantorObject* emitter = Spawn(920, {0.0f, 10.0f, 0.0f, 60.0f}, 400.0f, 100.0f);
    ASSERT_EQ(ObjectsOf(920, 3).size(), 1u);
    VantorObject* beam = ObjectsOf(920, 3)[0];
    EXPECT_FLOAT_EQ(beam->Param(0), -135.0f);
    // The point to reach is 600, 100. At 10 a pass from x 400, 19 passes cover 190 and the
    // twentieth arrives, sets objectCounters[1] and slows the flight.
    Pass(19);
    EXPECT_EQ(emitter->objectCounters[1], 0) << "flown 190 of 200";
    Pass();
    EXPECT_EQ(emitter->objectCounters[1], 1);
    EXPECT_FLOAT_EQ(emitter->Param(1), 3.0f) << "slowed once it reaches";
    // The twenty frames include the arriving pass: 18 more make 19 and leave the beam off, and the
    // next makes 20 and switches it on.
    Pass(18);
    EXPECT_EQ(emitter->objectCounters[0], 0);
    EXPECT_EQ(beam->hitCounter, 0);
    Pass();
    EXPECT_EQ(emitter->objectCounters[0], 1);
    EXPECT_EQ(beam->objectCounters[0], 1) << "in the same pass: the beam updates after its emitter";
    EXPECT_EQ(beam->hitCounter, 1);
    ASSERT_TRUE(beam->extraAttackBox.has_value());
    EXPECT_NEAR(beam->objectValues[0], SinDegI(45) * emitter->objectValues[0] * 2.0f, 1e-2f);
    EXPECT_FLOAT_EQ(beam->x, emitter->x);
    // The emitter holds for P3 frames, then both fade.
    EXPECT_EQ(PassesInSequence(emitter, 58), -1);
    Pass(2);
    EXPECT_EQ(emitter->objectCounters[0], 2);
    // Only the end of hitting is asked of the beam here, so 2 or any later state will do.
    EXPECT_GE(beam->objectCounters[0], 2);
    EXPECT_EQ(beam->hitCounter, 0);
    EXPECT_GT(PassesUntilGone(beam->handle), 0);
    EXPECT_GT(PassesUntilGone(emitter->handle), 0);
}

TEST_F(StoryObjects, ABeamThatNeverReachesSwitchesOnAfterOneHundredTwentyFrames) {
    // 700 from the opponent at 5 a frame: not reached in 120 frames.
    VantorObject* emitter = Spawn(920, {180.0f, 5.0f, 0.0f, 60.0f}, 400.0f, 100.0f);
    // At angle 180 it flies away from the opponent, so the distance only grows. Passes 1 to 120
    // see elapsed 0 to 119, and the 121st switches the beam on and slows the emitter just as an
    // arrival does.
    Pass(120);
    EXPECT_EQ(emitter->objectCounters[0], 0);
    Pass();
    EXPECT_EQ(emitter->objectCounters[0], 1);
    EXPECT_FLOAT_EQ(emitter->Param(1), 3.0f);
}

TEST_F(StoryObjects, ABeamHitsAgainTwentyFramesAfterAContact) {
    dummy->x = 420.0f;
    // Spawned on the point it has to reach, so the beam comes on early. With a hold of 300 frames,
    // the twenty passes of re-arming fall well within it.
    VantorObject* emitter = Spawn(920, {0.0f, 1.0f, 0.0f, 300.0f}, 420.0f, 100.0f);
    VantorObject* beam = ObjectsOf(920, 3).at(0);
    while (beam->objectCounters[0] == 0 && Alive(emitter->handle))
        Pass();
    ASSERT_EQ(beam->hitCounter, 1);
    beam->hitResult = kHitLanded;
    // Written as a spent hit. Unlike the standing shot of 900, which keeps its count on a re-arm,
    // the beam gets its hit back along with the cleared result.
    beam->hitCounter = 0;
    Pass(19);
    EXPECT_EQ(beam->hitCounter, 0);
    Pass();
    EXPECT_EQ(beam->hitCounter, 1);
    EXPECT_EQ(beam->hitResult, kHitNone);
}

TEST_F(StoryObjects, DashMarksFadeOutInTwentySixFrames) {
    VantorObject* mark = Spawn(921, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(mark->scaleX, 1.0f);
    EXPECT_EQ(mark->hitCounter, 0);
    EXPECT_EQ(PassesUntilGone(mark->handle), 26);
}

TEST_F(StoryObjects, ScatteredShotsFlyForALifetimeOfTheirDifficultyThenSlowAndFade) {
    // The lifetime runs from the low value up to one less than twice it, for example 20 to 39 at
    // difficulty 0. Twenty spawns at each difficulty sample that range and go through the four
    // sequences five times.
    const int16_t lows[] = {20, 40, 60, 80};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(testing::Message() << "difficulty " << d);
        Difficulty(d);
        for (int i = 0; i < 20; ++i) {
            VantorObject* shot = Spawn(922, {-90.0f, 2.0f, static_cast<float>(i % 4)}, 640.0f, 100.0f);
            const int16_t lifetime = shot->objectCounters[1];
            ASSERT_GE(lifetime, lows[d]);
            ASSERT_LT(lifetime, 2 * lows[d]);
            // The shot is launched straight up from x 640, so it stays clear of the side limit for
            // its whole lifetime.
            Pass(lifetime);
            ASSERT_EQ(shot->objectCounters[0], 0);
            ASSERT_EQ(shot->hitCounter, 1);
            ASSERT_FLOAT_EQ(shot->vy, 2.0f);
            Pass();
            ASSERT_EQ(shot->objectCounters[0], 1);
            ASSERT_EQ(shot->hitCounter, 0);
            Pass();
            ASSERT_FLOAT_EQ(shot->vy, 1.0f) << "slowed to 1";
            vantor->objects->ReleaseAll();
        }
    }
}

TEST_F(StoryObjects, AScatteredShotDiesLeavingTheStage) {
    VantorObject* shot = Spawn(922, {180.0f, 30.0f, 0.0f}, 100.0f, 100.0f);
    // At 30 a pass from x 100, four passes reach -20 and the fifth reaches -50, past the limit.
    Pass(4);
    EXPECT_TRUE(Alive(shot->handle)) << "at x -20";
    Pass();
    EXPECT_FALSE(Alive(shot->handle)) << "x below -40";
}

// ---- 930, 931-933 ----

TEST_F(StoryObjects, TheBigOrbWaitsInVantorsHandAndIsThrownWithSideOrbsByDifficulty) {
    struct Case {
        int difficulty;
        int8_t hits;
        std::vector<float> sideAngles;  // relative to the big orb's
    };
    const Case cases[] = {{0, 3, {}}, {1, 4, {}}, {2, 6, {30.0f, -30.0f}}, {3, 7, {30.0f, -30.0f, 60.0f, -60.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        Difficulty(c.difficulty);
        OwnerAt(740, 2);
        vantor->x = 300.0f;
        vantor->y = 0.0f;
        VantorObject* orb = Spawn(930, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f);
        EXPECT_EQ(orb->hitCounter, c.hits);
        Pass();
        EXPECT_FLOAT_EQ(orb->vx, 0.0f);
        // Moving the owner between passes shows that the held orb follows his shot point instead
        // of keeping the place it took on the first pass.
        vantor->x = 320.0f;
        Pass();
        EXPECT_FLOAT_EQ(orb->x, 320.0f + vantor->FramePointX(kFrameSpawnPoint)) << "held at the shot point";
        // Frame 8 of sequence 3 is the throw, which sets objectCounters[0]. The owner then stays
        // on this frame for ten more passes, so a repeated throw would show as extra side orbs.
        OwnerAt(740, 3, 8);
        Pass();
        EXPECT_EQ(orb->objectCounters[0], 1);
        // The direction depends on the aim, so the test checks the squared speed: 3 times 3 is 9.
        EXPECT_NEAR(orb->vx * orb->vx + orb->vy * orb->vy, 9.0f, 1e-3f) << "thrown at 3 a frame";
        const auto sides = ObjectsOf(930, 3);
        ASSERT_EQ(sides.size(), c.sideAngles.size());
        for (size_t i = 0; i < sides.size(); ++i) {
            EXPECT_FLOAT_EQ(sides[i]->Param(0), orb->Param(0) + c.sideAngles[i]);
            EXPECT_EQ(sides[i]->hitCounter, c.hits);
            EXPECT_NEAR(sides[i]->vx, CosDeg(sides[i]->Param(0)) * 3.0f, 1e-4f);
        }
        Pass(10);
        EXPECT_EQ(ObjectsOf(930, 3).size(), c.sideAngles.size()) << "thrown once";
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, TheBigOrbShotDownAddsTwoHundredToVantorsDamageWithArmourByDifficulty) {
    const int16_t armours[] = {500, 1000, 1100, 1200};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(testing::Message() << "difficulty " << d);
        Difficulty(d);
        // Sequence 0 is the big orb and 3 a side orb; both have the same armour and add the same
        // 200. At difficulty 3, -1200 still holds and -1201 ends either of them.
        for (int16_t sequence : {0, 3}) {
            OwnerAt(740, 2);
            VantorObject* orb = Spawn(930, {0.0f, 0.0f, static_cast<float>(sequence)});
            const int32_t tally = vantor->damageTally;
            orb->life = static_cast<int16_t>(-armours[d]);
            Pass();
            ASSERT_TRUE(Alive(orb->handle));
            orb->life = static_cast<int16_t>(-armours[d] - 1);
            Pass();
            EXPECT_FALSE(Alive(orb->handle));
            EXPECT_EQ(vantor->damageTally, tally + 200);
            vantor->objects->ReleaseAll();
        }
    }
}

TEST_F(StoryObjects, TheBigOrbFadesWithoutHittingWhenItsHitsAreSpentOrVantorLetsGo) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can capture nothing and get the fixture and the
        // orb as arguments.
        void (*after)(StoryObjects&, VantorObject&);
    };
    const Case cases[] = {
        {"hits spent", [](StoryObjects&, VantorObject& orb) { orb.hitCounter = 0; }},
        {"Vantor leaves the move while holding it", [](StoryObjects& t, VantorObject&) { t.OwnerAt(0, 0); }},
        {"Vantor hurt after the throw",
         [](StoryObjects& t, VantorObject&) {
             t.OwnerAt(740, 3, 8);
             t.Pass();
             t.OwnerAt(kHurt, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerAt(740, 2);
        VantorObject* orb = Spawn(930, {0.0f, 0.0f, 0.0f});
        Pass();
        c.after(*this, *orb);
        // This pass clears the hits and changes the sequence; the following one takes the first 10
        // off alpha, leaving 245. Twenty-four more passes leave 5 and the 25th frees the orb.
        Pass();
        EXPECT_EQ(orb->sequenceIndex, 2);
        EXPECT_EQ(orb->hitCounter, 0);
        const float x = orb->x;
        Pass();
        EXPECT_FLOAT_EQ(orb->x, x) << "stopped";
        // 255 in steps of 10.
        EXPECT_EQ(PassesUntilGone(orb->handle), 25);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, BarrageOrbsAreThrownAtTwoAFrameAndHitAgainFiveFramesAfterAContact) {
    for (int16_t action : {931, 932, 933}) {
        SCOPED_TRACE(action);
        OwnerAt(740, 2);
        VantorObject* orb = Spawn(action, {0.0f, 0.0f, 0.0f});
        EXPECT_EQ(orb->hitCounter, 99);
        Pass();
        OwnerAt(740, 3, 8);
        Pass();
        EXPECT_EQ(orb->objectCounters[0], 1);
        EXPECT_NEAR(orb->vx * orb->vx + orb->vy * orb->vy, 4.0f, 1e-3f);
        orb->hitResult = kHitLanded;
        Pass(4);
        EXPECT_EQ(orb->hitResult, kHitLanded);
        Pass();
        EXPECT_EQ(orb->hitResult, kHitNone);
        // He is hurt while the orb is in flight. These orbs mark their fade by objectCounters[0]
        // going from 1 to 2, where the 930 orb changes its sequence.
        OwnerAt(kHurt, 0);
        Pass();
        EXPECT_EQ(orb->objectCounters[0], 2);
        EXPECT_EQ(orb->hitCounter, 0);
        EXPECT_EQ(PassesUntilGone(orb->handle), 26);
        vantor->objects->ReleaseAll();
    }
}

// ---- 970, 971 ----

TEST_F(StoryObjects, AGatheringParticleClosesInOnTheShotPointAndFades) {
    vantor->x = 500.0f;
    vantor->y = 0.0f;
    VantorObject* particle = Spawn(970, {90.0f, 400.0f, 1.0f});
    ASSERT_EQ(particle->sequenceIndex, 1);
    // The orb point is read from the particle itself, which holds the centre it closes in on in
    // objectValues[1] and [2].
    const float cx = particle->objectValues[1], cy = particle->objectValues[2];
    EXPECT_FLOAT_EQ(cx, 500.0f + vantor->FramePointX(kFrameSpawnPoint));
    Pass();
    // Each pass multiplies the distance by 0.95: 400 becomes 380, and after 11 passes about 227.5.
    // Alpha is then 200; 39 more passes leave 5 and the fortieth frees the particle.
    EXPECT_NEAR(particle->y, cy - 400.0f * 0.95f, 1e-2f) << "below the point at 90 degrees";
    EXPECT_EQ(Alpha(*particle), 250);
    Pass(10);
    EXPECT_NEAR(particle->y, cy - 400.0f * std::pow(0.95f, 11.0f), 1e-1f);
    // 255 in steps of 5: gone when 5 or less is left.
    EXPECT_EQ(PassesUntilGone(particle->handle), 40);
}

TEST_F(StoryObjects, StompDebrisSpeedOnUpwardUntilTheyFade) {
    VantorObject* debris = Spawn(971, {-90.0f, 10.0f, 0.0f}, 500.0f, 20.0f);
    EXPECT_FLOAT_EQ(debris->vy, 10.0f);
    // Twenty passes add 0.25 each and reach 15. The next pass rises by 15.25, which shows that the
    // speed is raised before the move.
    Pass(20);
    EXPECT_FLOAT_EQ(debris->vy, 10.0f + 20 * 0.25f);
    EXPECT_EQ(Alpha(*debris), 255) << "no fade before its 21st frame";
    const float before = debris->y;
    Pass();
    EXPECT_FLOAT_EQ(debris->y, before + 10.0f + 21 * 0.25f);
    // Fading from its 21st frame, 5 a step: gone in its 72nd.
    EXPECT_EQ(PassesUntilGone(debris->handle), 72 - 21);
}

// ---- Vantor hurt ----

TEST_F(StoryObjects, HittingVantorEndsHisStoryObjects) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int16_t ownerAction;
        int setupPasses;
        int gone;  // passes after he is hurt until the pool freed it
    };
    const Case cases[] = {
        {"900 orb", 900, {0.0f, 7.5f, 0.0f, 20.0f}, 710, 5, 1},
        {"900 standing shot stops and fades", 900, {0.0f, 0.2f, 2.0f}, 710, 5, 14},
        {"901 chain piece", 901, {0.0f, 0.0f, 0.0f}, 711, 2, 1},
        {"910 orb moving out", 910, {0.0f, 0.0f, 3.0f, 0.0f}, 720, 30, 2},
        {"910 orb counting down", 910, {0.0f, 0.0f, 3.0f, 200.0f}, 720, 100, 2},
        {"910 volley shot fades", 910, {0.0f, 3.0f, 15.0f}, 720, 5, 13},
        {"920 emitter fades", 920, {0.0f, 5.0f, 0.0f, 200.0f}, 730, 5, 52},
        {"931 held orb fades", 931, {0.0f, 0.0f, 0.0f}, 740, 5, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the owner into the move that goes with the object before it spawns. This also
        // clears the hurt state left by the row before.
        OwnerAt(c.ownerAction, 1);
        VantorObject* object = Spawn(c.action, c.params);
        Pass(c.setupPasses);
        // Without this, an object that had ended by itself during the setup passes could be
        // mistaken for one ended by the hurt.
        ASSERT_TRUE(Alive(object->handle));
        OwnerAt(kHurt, 0);
        EXPECT_EQ(PassesUntilGone(object->handle), c.gone);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(StoryObjects, AHomingRingOrbBurstsQuietlyWhenVantorIsHurtAndBothWhenItAlsoHitSomething) {
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit in the same frame" : "only Vantor hurt");
        VantorObject* orb = Spawn(910, {0.0f, 0.0f, 1.0f});
        Pass(3);
        OwnerAt(kHurt, 0);
        // With a contact as well, two impacts come in one pass, a quiet one for the hurt and a
        // loud one for the hit, hence twice the bursts and sparks.
        if (hit)
            orb->hitResult = kHitLanded;
        CCameraInstance.shakeAmplitude = 0.0f;
        Pass();
        EXPECT_EQ(orb->frameIndex, 2);
        EXPECT_EQ(orb->hitCounter, 0);
        EXPECT_FLOAT_EQ(CCameraInstance.shakeAmplitude, hit ? 2.0f : 0.0f);
        EXPECT_EQ(ObjectsOf(890, 1).size(), hit ? 2u : 1u);
        EXPECT_EQ(ObjectsOf(891, 1).size(), hit ? 8u : 4u);
        // Quietly it goes on shrinking in the same frame; hit, its frame ended at 4.0.
        EXPECT_NEAR(orb->scaleX, hit ? 4.0f : 3.8f, 1e-5f);
        Pass();
        EXPECT_NEAR(orb->scaleX, hit ? 3.8f : 3.6f, 1e-5f);
        // He must stand again before the next round, or the new orb would find him hurt from its
        // first pass.
        OwnerAt(kActionStand, 0);
        vantor->objects->ReleaseAll();
    }
}


// ---- Spawned by the story moves themselves ----

struct StoryObjectsFromTheirMoves : StoryObjects {
    // SetAction starts the real move, so here the fighter spawns the objects himself and goes on
    // through his own sequences. These cases therefore advance with Step, which runs the harness,
    // and not with Pass.
    void Start(int16_t action) {
        vantor->x = 400.0f;
        vantor->y = 0.0f;
        vantor->direction = 1;
        dummy->x = 900.0f;
        vantor->SetAction(action);
    }
    void Step(int frames = 1) {
        // The guard lives until Step returns, so it covers all the frames of the call.
        platform::ScopedRoundingUpward rounding;
        harness.Step(frames);
    }
    // Steps while `more` holds (at most limit frames); the frames stepped.
    template <typename More>
    int StepWhile(More more, int limit = 3000) {
        // The condition is asked before each frame, so 0 comes back when it fails at once. The
        // callers here drop the result, so each checks afterwards that the state it waited for has
        // come.
        int frames = 0;
        for (; frames < limit && more(); ++frames)
            Step();
        return frames;
    }
    std::vector<VantorObject*> OrbitingRing() const {
        // Sequences 3 to 11 are the orbs moving out, armed or counting down. Homing orbs, flashes
        // and shots share action 910 and have to be left out.
        std::vector<VantorObject*> ring;
        for (VantorObject* orb : ObjectsOf(910))
            if (orb->sequenceIndex >= 3 && orb->sequenceIndex <= 11)
                ring.push_back(orb);
        return ring;
    }
};

TEST_F(StoryObjectsFromTheirMoves, TheDriftingRingsOrbsCircleVantorAsHeDriftsAndHomeWhenTheCardMovesOn) {
    Difficulty(2);
    Start(720);
    StepWhile([this] { return OrbitingRing().empty(); });
    ASSERT_EQ(OrbitingRing().size(), 10u) << "the ring of difficulty 2";
    // One frame more than the 91 passes an orb takes to reach its orbit and end that sequence, so
    // an orb without a delay has fired by now.
    Step(92);
    // On their orbit round his body (placed before his own move of the frame is done).
    for (VantorObject* orb : OrbitingRing()) {
        const float dx = orb->x - vantor->x, dy = orb->y - (vantor->y + 100.0f);
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 200.0f, 20.0f);
    }
    // The sequence of a shot depends on the colour of the orb that fired it, so a shot in any of
    // the three will do.
    EXPECT_FALSE(ObjectsOf(910, 15).empty() && ObjectsOf(910, 16).empty() && ObjectsOf(910, 17).empty())
        << "the first volleys are out";
    // Waits until the move reaches sequence 2 or is left altogether; the further frame lets the
    // orbs react. All ten must then be homing, so none may be lost on the way.
    StepWhile([this] { return vantor->action == 720 && vantor->sequenceIndex < 2; });
    Step();
    EXPECT_TRUE(OrbitingRing().empty());
    EXPECT_EQ(ObjectsOf(910, 0).size() + ObjectsOf(910, 1).size() + ObjectsOf(910, 2).size(), 10u);
}

TEST_F(StoryObjectsFromTheirMoves, TheDriftingBarrageThrowsItsBigOrbAtTheOpponent) {
    Difficulty(3);
    vantor->fighterCounters[Vantor::kAiTimer] = 30000;  // rested: it strikes
    Start(740);
    StepWhile([this] { return ObjectsOf(930).empty(); });
    ASSERT_EQ(ObjectsOf(930).size(), 1u);
    VantorObject* orb = ObjectsOf(930)[0];
    // The limit bounds the wait, and the check after it tells a throw from a wait that ran out.
    StepWhile([orb] { return orb->objectCounters[0] == 0; }, 400);
    ASSERT_EQ(orb->objectCounters[0], 1) << "thrown";
    EXPECT_EQ(ObjectsOf(930, 3).size(), 4u) << "with its four side orbs";
    EXPECT_GT(orb->vx, 0.0f) << "toward the opponent";
}

// ---- In a match: the battle's hit resolution decides the contacts ----

struct StoryObjectsInAMatch : VantorInAMatch {
    // The difficulty lives in the shared battle state, so it is put back to 0 for whatever test
    // runs next.
    void TearDown() override { BattleStateInstance.difficulty = 0; }

    VantorObject* Spawn(int16_t action, const std::vector<float>& params, float x, float y) {
        Vantor& owner = Side(0);
        platform::ScopedRoundingUpward rounding;
        return static_cast<VantorObject*>(
            owner.SpawnObject(action, x, y, owner.direction, 1, params.data(), static_cast<int32_t>(params.size())));
    }

    bool Alive(ManagedHandle handle) {
        // Looks the handle up among the objects side 0 holds now, so the answer does not rest on a
        // pointer to an object that may have gone.
        std::vector<CharacterObjectExBase*> all;
        harness.Fighter(0).objects->GetObjects(all);
        for (const CharacterObjectExBase* object : all)
            if (object->handle == handle)
                return true;
        return false;
    }

    // The other Vantor's straight shot, standing on the target; the damage it took (0 when the
    // shot missed for 10 frames). One more frame runs, for the target to react to its life.
    int ShootAt(const VantorObject& target) {
        Vantor& shooter = Side(1);
        const float params[] = {0.0f, 0.0f, 0.0f};
        {
            platform::ScopedRoundingUpward rounding;
            shooter.SpawnObject(800, target.x, target.y, shooter.direction, 1, params, 3);
        }
        // Life is noted before the first frame. In the loop Alive is tested ahead of each read of
        // target.life, and a target that goes before a loss is seen counts as 0.
        const int16_t life = target.life;
        const ManagedHandle handle = target.handle;
        for (int frame = 1; frame <= 10; ++frame) {
            harness.Tick();
            if (!Alive(handle))
                return 0;
            if (target.life < life) {
                // Taken before the extra frame, in which the target may go.
                const int damage = life - target.life;
                harness.Tick();
                return damage;
            }
        }
        return 0;
    }
};

TEST_F(StoryObjectsInAMatch, ARingOrbCountingDownIsShotDownThroughItsArmourAndBreaksTheCardByItsTally) {
    for (const RingCase& c : kRingCases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Vantor& owner = Side(0);
        // The delay of 300 keeps the orb counting down while it is shot: after the first 92
        // frames, ten shots of at most eleven frames each come to 202, short of its first volley.
        VantorObject* orb = Spawn(910, {0.0f, 0.0f, 3.0f, 300.0f}, owner.x, owner.y);
        const ManagedHandle handle = orb->handle;
        for (int frame = 0; frame < 92; ++frame)
            harness.Tick();
        ASSERT_EQ(orb->sequenceIndex, 9);
        const int32_t tally = owner.damageTally;
        const int damage = ShootAt(*orb);
        ASSERT_GT(damage, 0);
        int shots = 1;
        while (Alive(handle) && shots < 10) {
            ASSERT_EQ(owner.damageTally, tally);
            EXPECT_EQ(ShootAt(*orb), damage);
            ++shots;
        }
        EXPECT_FALSE(Alive(handle));
        // Whole division plus one, because using up the armour exactly does not break the orb. If
        // a shot did 100, armour of 250 would take 3 shots, 500 would take 6 and 0 would take 1.
        EXPECT_EQ(shots, c.armour / damage + 1);
        EXPECT_EQ(owner.damageTally, tally + c.tally);
        harness.Fighter(0).objects->ReleaseAll();
        harness.Fighter(1).objects->ReleaseAll();
    }
}

TEST_F(StoryObjectsInAMatch, TheBigOrbIsShotDownThroughItsArmourAndTheFanOrbByAnyDamage) {
    const int16_t armours[] = {500, 1000, 1100, 1200};
    for (int d : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << d);
        BattleStateInstance.difficulty = d;
        Vantor& owner = Side(0);
        // A side orb, standing high between the fighters.
        VantorObject* orb = Spawn(930, {0.0f, 0.0f, 3.0f}, 640.0f, 400.0f);
        const ManagedHandle handle = orb->handle;
        const int32_t tally = owner.damageTally;
        const int damage = ShootAt(*orb);
        ASSERT_GT(damage, 0);
        int shots = 1;
        while (Alive(handle) && shots < 10) {
            EXPECT_EQ(ShootAt(*orb), damage);
            ++shots;
        }
        EXPECT_FALSE(Alive(handle));
        EXPECT_EQ(shots, armours[d] / damage + 1);
        EXPECT_EQ(owner.damageTally, tally + 200);
        // Only the shooter's pool needs emptying; the orb itself has already gone.
        harness.Fighter(1).objects->ReleaseAll();
    }
    // At speed 1 the orb would burst as soon as it began to slow. Putting that off to elapsed 1000
    // keeps it whole until the shot meets it.
    VantorObject* fanOrb = Spawn(900, {0.0f, 1.0f, 0.0f, 1000.0f}, 640.0f, 400.0f);
    const int32_t tally = Side(0).damageTally;
    const ManagedHandle handle = fanOrb->handle;
    EXPECT_GT(ShootAt(*fanOrb), 0);
    EXPECT_FALSE(Alive(handle));
    EXPECT_EQ(Side(0).damageTally, tally) << "the fan's orbs count for nothing";
}

TEST_F(StoryObjectsInAMatch, EveryFamilyHitsTheOpponent) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
    };
    const Case cases[] = {
        {"900 standing shot", 900, {0.0f, 0.2f, 2.0f}},
        {"901 chain piece", 901, {0.0f, 0.0f, 0.0f}},
        {"910 volley shot", 910, {0.0f, 0.0f, 15.0f}},
        {"920 beam", 920, {0.0f, 1.0f, 0.0f, 120.0f}},
        {"922 scattered shot", 922, {0.0f, 0.0f, 0.0f}},
        {"930 side orb", 930, {0.0f, 0.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vantor& target = Side(1);
        // Let the previous hit's reel end.
        for (int frame = 0; frame < 120 && target.action != kActionStand; ++frame)
            harness.Tick();
        // Starting from a stand ties the hurt action seen below to this row's object and not to
        // the one before.
        ASSERT_EQ(target.action, kActionStand);
        const int16_t life = target.life;
        Spawn(c.action, c.params, target.x, target.y + 50.0f);
        bool hurt = false;
        for (int frame = 0; frame < 120 && !hurt; ++frame) {
            harness.Tick();
            // Both are asked for in the same frame, so a loss of life without a hurt reaction does
            // not count as a hit.
            hurt = target.life < life && target.IsInHurtAction();
        }
        EXPECT_TRUE(hurt);
        harness.Fighter(0).objects->ReleaseAll();
    }
}

}  // namespace
}  // namespace vantor_test
