// The objects of Dorrick's spell cards on their own: the sphere's throw and burst, the orbs bound to
// their card, the skill orbs that answer his skills, the barrier's break, the salvo's speeds, the
// field's healing and creeping, the beam's last segment, the pillars' generations and the hub's
// orbs flying off, and the left edge of the hub's shots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dorrick_skill_fixture.h"
#include "fighter/shared_object_conventions.h"

namespace dorrick_test {
namespace {

// Tests that drive one spell card object at a time and check what it spawns, how it moves and when
// it ends. An object comes either from playing the card through its hand card or from a direct
// Spawn beside a Dorrick whose action or timers are set by hand. Prepare must come first, since it
// clears the stage and the records; Step then advances one frame and records what appeared. Count
// looks at the objects live now by their current sequence, while Of looks at those recorded since
// Prepare by their start sequence.
struct SpellCardObjects : DorrickSkillFixture {
    // The third value of params is the start sequence, which Of compares as p[2]. The object
    // enters the records only at the next Step, so Of then counts it along with whatever it
    // spawns.
    DorrickObject* Spawn(int16_t action, float x, float y, std::vector<float> params, int8_t facing = 1) {
        return static_cast<DorrickObject*>(
            dorrick->SpawnObject(action, x, y, facing, 1, params.data(), static_cast<int32_t>(params.size())));
    }
    size_t Count(int16_t action, int16_t sequence) const {
        size_t n = 0;
        for (DorrickObject* o : Objects(action))
            n += o->sequenceIndex == sequence ? 1 : 0;
        return n;
    }
    // Plays card 200 until the sphere is thrown; its angle.
    float ThrowAngle(float opponentAt) {
        // Prepare places the opponent from opponentX, so this has to be set before it.
        opponentX = opponentAt;
        Prepare(0.0f);
        Card(200);
        // Returns as soon as the sphere is in sequence 1, leaving it in flight for the caller to
        // step on. If the card ends or 200 frames pass without a throw, the result is -1, which
        // matches no expected angle.
        for (int i = 0; i < 200 && dorrick->action == 600; ++i) {
            Step();
            for (DorrickObject* o : Objects(850))
                if (o->sequenceIndex == 1)
                    return o->P(0);
        }
        return -1.0f;
    }
};

TEST_F(SpellCardObjects, TheSphereIsThrownBetweenTenAndSixtyDegreesAndBurstsOnTheFloor) {
    EXPECT_FLOAT_EQ(ThrowAngle(200.0f), 60.0f);  // behind him
    const float ahead = ThrowAngle(1100.0f);
    EXPECT_GT(ahead, 10.0f);
    EXPECT_LT(ahead, 60.0f);
    EXPECT_FLOAT_EQ(ThrowAngle(2400.0f), 10.0f);
    // It lands: one blast, one flash, 16 debris and 8 ring fragments.
    int blasts = 0;
    // Stops on the frame the blast appears, so the counts below also show that flash, debris and
    // fragments are out by that same frame. The records hold the last throw only, because each
    // ThrowAngle call runs Prepare again.
    for (int i = 0; i < 40 && blasts == 0; ++i) {
        Step();
        blasts = static_cast<int>(Of(850, 2).size());
    }
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(Of(850, 3).size(), 1u);
    EXPECT_EQ(Of(850, 4).size(), 16u);
    EXPECT_EQ(Of(850, 5).size(), 8u);
}

TEST_F(SpellCardObjects, TheSphereAndMarkerGoTheFrameDorrickLeavesTheCard) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    Card(200);
    while (d.action == 600 && (Objects(850).empty() || Objects(890).empty()))
        Step();
    ASSERT_FALSE(Objects(850).empty());
    d.SetAction(kActionFirstHurt);
    Step();
    EXPECT_TRUE(Objects(850).empty());
    EXPECT_TRUE(Objects(890).empty());
}

TEST_F(SpellCardObjects, TheOrbsOf602CircleHimDuringTheFlightAndShrinkAwayAfter) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    Card(202);
    // The orbs stand still while the declaration freezes the opponent (40 frames).
    while (d.action == 602 && (d.sequenceIndex < 1 || d.sequenceElapsed < 30))
        Step();
    EXPECT_EQ(Count(852, 0), 1u);
    EXPECT_EQ(Count(852, 1), 3u);
    EXPECT_EQ(Count(852, 2), 4u);
    for (DorrickObject* o : Objects(852)) {
        // The circle's centre is 100 above Dorrick's position, hence the 100 taken from the height
        // difference.
        if (o->sequenceIndex == 1) {
            EXPECT_NEAR(std::hypot(o->x - d.x, o->y - d.y - 100.0f), 150.0f, 6.0f);  // he moved on since
        }
    }
    d.SetAction(kActionStand);
    for (int i = 0; i < 11; ++i)
        Step();
    EXPECT_EQ(Count(852, 0) + Count(852, 1) + Count(852, 2), 0u);
}

TEST_F(SpellCardObjects, ASkillOrbFiresEightMissilesForItsGroupAndRechargesFor210Frames) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    d.spell605Timer = 1200;
    // The orbs start at 0, 72, 144, 216 and 288 degrees, each with its index as start sequence, so
    // the one at 144 stands for group 2.
    for (int i = 0; i < 5; ++i)
        Spawn(855, d.x, d.y + 100.0f, {72.0f * static_cast<float>(i), 0.0f, static_cast<float>(i)});
    for (int i = 0; i < 30; ++i)
        Step();  // appearing, then ready
    d.SetAction(540);  // group 2
    Step();
    EXPECT_EQ(Of(855, 17).size(), 8u);
    EXPECT_TRUE(Of(855, 15).empty());
    EXPECT_TRUE(Of(855, 16).empty());
    // Starting the skill anew every frame gives the orb a fresh cause to fire each time. The 200
    // frames here and the 20 below bracket the recharge of 210, and 16 missiles in the end mean
    // exactly one more volley.
    for (int i = 0; i < 200; ++i) {
        d.SetAction(540);
        Step();
    }
    EXPECT_EQ(Of(855, 17).size(), 8u);  // recharging
    for (int i = 0; i < 20; ++i) {
        d.SetAction(540);
        Step();
    }
    EXPECT_EQ(Of(855, 17).size(), 16u);
    // The orbs keep 72 degrees apart.
    std::vector<float> angles;
    // Missiles start in sequence 17, so the bound of 5 keeps them out of the angles.
    for (DorrickObject* o : Objects(855))
        if (o->sequenceIndex < 5)
            angles.push_back(o->P(0));
    ASSERT_EQ(angles.size(), 5u);
    EXPECT_FLOAT_EQ(angles[1] - angles[0], 72.0f);
}

TEST_F(SpellCardObjects, TheBarrierGuardsDorrickAndBreaksBelowMinus3000) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    d.spell606Timer = 360;
    d.SetAction(606);
    d.SetSequence(1);
    DorrickObject* barrier = Spawn(856, d.x, d.y + 210.0f, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(barrier, nullptr);
    for (int i = 0; i < 12; ++i) {
        d.SetAction(kActionStand);
        // Topped up each frame so that the timer does not run out and the barrier's life alone
        // decides its end below.
        d.spell606Timer = 300;
        // While Dorrick stands his action is below 600: the barrier stays.
        Step();
    }
    EXPECT_GT(d.strikeInvulnerable, 0);
    EXPECT_GT(d.projectileInvulnerable, 0);
    EXPECT_EQ(d.cardGainFactor, 0.0f);
    // The limit is exclusive: at -3000 the barrier holds, at -3001 it breaks and takes the card's
    // remaining time with it.
    barrier->life = -3000;
    Step();
    EXPECT_EQ(barrier->sequenceIndex, 0);
    barrier->life = -3001;
    Step();
    EXPECT_EQ(d.spell606Timer, 0);
    EXPECT_EQ(Count(856, 1), 1u);
    EXPECT_EQ(Of(856, 2).size(), 12u);
}

TEST_F(SpellCardObjects, EachSalvoOfTheRisingOrbsFallsAtSixSpeeds) {
    Prepare(0.0f);
    Spawn(857, 400.0f, 210.0f, {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 50; ++i)
        Step();
    const std::vector<SkillSpawn> shots = Of(857, 4);
    ASSERT_EQ(shots.size(), 6u);
    // Each shot is 0.6 slower than the one before: shot 3 has 7.0 - 3 * 0.6 = 5.2.
    const float speeds[] = {7.0f, 6.4f, 5.8f, 5.2f, 4.6f, 4.0f};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(shots[i].p[0], 90.0f);
        EXPECT_NEAR(shots[i].p[1], speeds[i], 1e-5f);
    }
}

TEST_F(SpellCardObjects, TheFieldHealsWithinAHundredAndCreepsTwoAFrame) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    DorrickObject* field = Spawn(860, 500.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 60; ++i)
        Step();  // faded in (alpha 5 a frame)
    ASSERT_EQ(field->objectCounters[0], 1);
    // Exactly 100 away still heals; 150 away, tested further down, does not.
    d.x = field->x - 100.0f;
    d.life = 100;
    d.spirit = 0;
    d.spiritDelay = 100;
    const float before = field->x;
    Step();
    EXPECT_EQ(d.life, 103);
    EXPECT_EQ(d.spirit, 10);
    EXPECT_FLOAT_EQ(field->x, before - 2.0f);
    // Closer than one step of 2, the field stops on Dorrick instead of passing him.
    d.x = field->x - 1.0f;
    Step();
    EXPECT_FLOAT_EQ(field->x, d.x);
    d.x = field->x - 150.0f;
    const int16_t life = d.life;
    Step();
    EXPECT_EQ(d.life, life);
    // Spirit and life stop at their maximum.
    d.x = field->x;
    // From full, the gains of 10 spirit and 3 life must be cut off entirely.
    d.spirit = d.maxSpirit;
    d.life = d.maxLife;
    Step();
    EXPECT_EQ(d.spirit, d.maxSpirit);
    EXPECT_EQ(d.life, d.maxLife);
}

TEST_F(SpellCardObjects, ABeamNearTheEdgeMakesOneMoreSegmentThatMakesNone) {
    Prepare(0.0f);
    Spawn(861, 1270.0f, 0.0f, {0.0f, 0.1f, 2.0f});
    for (int i = 0; i < 20; ++i)
        Step();
    const std::vector<SkillSpawn> segments = Of(861, 2);
    // The spawned beam itself starts in sequence 2, so two records mean one successor, and the 20
    // frames show that no third follows.
    ASSERT_EQ(segments.size(), 2u);
    // dx is measured from Dorrick along his facing; he faces right, so adding his x gives the
    // stage position, 80 beyond the first segment.
    EXPECT_FLOAT_EQ(segments[1].dx + dorrick->x, 1350.0f);
}

TEST_F(SpellCardObjects, PillarsRaiseThreeMoreGenerationsAndTheLastRaisesNone) {
    Prepare(0.0f);
    Spawn(862, 550.0f, -512.0f, {-90.0f, 100.0f, 0.0f, 0.0f});
    for (int i = 0; i < 120; ++i)
        Step();
    const std::vector<SkillSpawn> pillars = Of(862);
    ASSERT_EQ(pillars.size(), 4u);
    // The fourth parameter carries the generation: the spawned pillar is 0 and the last is 3.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(pillars[i].p[3], static_cast<float>(i));
    EXPECT_FLOAT_EQ(pillars[3].dx + dorrick->x, 1000.0f);
}

TEST_F(SpellCardObjects, TheHubEndsWithAnotherCardAndItsOrbsFlyOff) {
    Prepare(0.0f);
    Dorrick& d = *dorrick;
    // Puts Dorrick straight into the card's sequence 1, so the hub can be spawned without playing
    // the card.
    d.SetAction(613);
    d.SetSequence(1);
    Spawn(863, 500.0f, 200.0f, {0.0f, 0.0f, 5.0f, -90.0f});
    Step();
    ASSERT_EQ(Count(863, 5), 1u);
    ASSERT_EQ(Count(863, 4), 5u);
    d.SetAction(600);
    Step();
    EXPECT_EQ(Count(863, 5), 0u);
    // The new card's declaration freezes the orbs for 40 frames; then 22 frames of fading trail.
    for (int i = 0; i < 80; ++i)
        Step();
    // Orbs already gone need no check; one still live must have its third counter at 0.
    for (DorrickObject* o : Objects(863)) {
        if (o->sequenceIndex == 4) {
            EXPECT_EQ(o->objectCounters[2], 0);
        }
    }
}

TEST_F(SpellCardObjects, AHubShotLeavingOnTheLeftEnds) {
    Prepare(0.0f);
    DorrickObject* shot = Spawn(863, 100.0f, 300.0f, {180.0f, 10.0f, 1.0f});
    ASSERT_NE(shot, nullptr);
    // The handle is copied because the object may be gone after the loop, when its pointer must no
    // longer be read.
    const ManagedHandle handle = shot->handle;
    // At speed 10 from x 100 the shot reaches x 0 in about 10 frames, so 125 leave ample room for
    // it to end.
    for (int i = 0; i < 125; ++i)
        Step();
    for (DorrickObject* o : Objects(863))
        EXPECT_NE(o->handle, handle);
}

}  // namespace
}  // namespace dorrick_test
