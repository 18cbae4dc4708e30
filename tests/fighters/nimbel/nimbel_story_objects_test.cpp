// The objects of Nimbel's story attacks through their real frames: the volley striker's volleys,
// fall and dive by difficulty; the large striker's ring and the count of ring strikers; the
// expanding rings and their burst; the patrol strikers' flight and swarm; the final-card striker's
// countdown; the guard flash and the scenario prop.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fighter/shared_object_conventions.h"
#include "nimbel_story_fixture.h"

namespace nimbel_test {
namespace {

struct NimbelStoryObjects : NimbelStoryFixture {
    Nimbel& StartAt(int difficulty) { return NimbelStoryFixture::StartAt(difficulty, 1100.0f); }

    NimbelObject& Spawn(int16_t action, float x, float y, int8_t facing, float p0, float p1, float p2,
                        float p3 = 0.0f) {
        CharacterObjectExBase* made = nimbel->SpawnObject(action, x, y, facing, NimbelObject::kFront, p0, p1, p2, p3);
        EXPECT_NE(made, nullptr);
        return *static_cast<NimbelObject*>(made);
    }

    // A final-card striker hovering after the opponent, the countdown at `seconds` with `frames`
    // left of the running second.
    NimbelObject& HoveringStriker(int difficulty, int16_t seconds, int16_t frames) {
        Nimbel& n = StartAt(difficulty);
        NimbelObject& striker = Spawn(940, 640.0f, 100.0f, 1, 0.0f, 0.0f, 5.0f);
        striker.SetSequence(6);
        n.counterDisplayValue = seconds;
        n.storyCountdownFrames = frames;
        return striker;
    }

    // Objects of the action made during the last step (a new object runs once in the step that
    // made it), in sequences first..last.
    size_t Fresh(int16_t action, int16_t first, int16_t last) const {
        size_t n = 0;
        for (const NimbelObject* o : Objects(action))
            n += o->sequenceElapsed <= 1 && o->frameIndex == 0 && o->sequenceIndex >= first && o->sequenceIndex <= last;
        return n;
    }
};

// At difficulty 0 a volley striker fires one volley of four shots (elapsed 0, 4, 8 and 12), each
// with two flashes, and falls away at elapsed 150; at difficulty 3 it fires three volleys of six
// and then dives. Flying out at speed 7 it stops after 64 ticks.
TEST_F(NimbelStoryObjects, TheVolleyStrikerFiresItsVolleysThenFallsOrDives) {
    struct Case {
        int difficulty;
        size_t shots;
        int16_t end;
    };
    for (const Case c : {Case{0, 4, 5}, Case{3, 18, 4}}) {
        SCOPED_TRACE(c.difficulty);
        Nimbel& n = StartAt(c.difficulty);
        NimbelObject& striker = Spawn(900, n.x, n.y + 100.0f, 1, -90.0f, 7.0f, 0.0f);
        int out = 0;
        while (striker.sequenceIndex == 0) {
            harness.Step();
            ++out;
        }
        EXPECT_EQ(out, 64);
        size_t shots = 0, flashes = 0;
        std::vector<int32_t> firstVolley;
        int frames = 0;
        while (striker.alive != 0 && striker.sequenceIndex <= 3 && frames++ < 1000) {
            const int32_t elapsed = striker.sequenceElapsed;
            const bool volley = striker.sequenceIndex == 3;
            harness.Step();
            const size_t fresh = Fresh(901, 0, 6);
            shots += fresh;
            flashes += Fresh(901, 7, 13);
            if (fresh > 0 && shots <= 4 && volley)
                firstVolley.push_back(elapsed);
            if (striker.sequenceIndex > 3 && c.difficulty == 0) {
                EXPECT_EQ(elapsed, 150);
            }
        }
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(flashes, 2 * c.shots);
        EXPECT_EQ(firstVolley, (std::vector<int32_t>{0, 4, 8, 12}));
        EXPECT_EQ(striker.sequenceIndex, c.end);
    }
}

// A large striker makes 8, 12, 15 or 18 ring strikers, counted in storyObjectCount; they spiral
// out to a radius of 120, 162, 210 or 264.5. Nimbel hurt knocks them all away (the count back to
// 0) and removes the large striker.
TEST_F(NimbelStoryObjects, TheLargeStrikersRingSpiralsOutAndIsKnockedAwayWhenHeIsHurt) {
    struct Case {
        int difficulty;
        int16_t strikers;
        float radius;
    };
    for (const Case c : {Case{0, 8, 120.0f}, Case{1, 12, 162.0f}, Case{2, 15, 210.0f}, Case{3, 18, 264.5f}}) {
        SCOPED_TRACE(c.difficulty);
        Nimbel& n = StartAt(c.difficulty);
        Spawn(910, 640.0f, 300.0f, 1, 0.0f, 0.0f, 9.0f);
        EXPECT_EQ(n.storyObjectCount, c.strikers);
        EXPECT_EQ(Objects(910, 0).size(), static_cast<size_t>(c.strikers));
        harness.Step(62);
        const std::vector<NimbelObject*> circling = Objects(910, 4);
        ASSERT_EQ(circling.size(), static_cast<size_t>(c.strikers));
        EXPECT_FLOAT_EQ(circling[0]->Param(1), c.radius);
        n.SetAction(60);
        harness.Step();
        EXPECT_EQ(n.storyObjectCount, 0);
        EXPECT_TRUE(Objects(910, 9).empty());
        EXPECT_EQ(Objects(910, 5).size(), static_cast<size_t>(c.strikers));
    }
}

// The expanding rings of difficulty 0 reach radii near 455, 227 and 682 after their 120 ticks of
// expanding, glow white for the last 127 ticks and all burst at elapsed 300 of their glow (180 at
// difficulty 2), each burst hitting for at most 15 ticks at difficulty 0.
// The glows of a dive's burst fade as the burst strikers' glows do: the flare loses 25 of alpha a
// frame and is gone once below 25; the ring waits a frame, then flickers as it fades.
TEST_F(NimbelStoryObjects, TheGlowsOfADivesBurstFadeAway) {
    StartAt(0);
    Spawn(902, 500.0f, 100.0f, 1, 0.0f, 0.0f, 2.0f);
    ASSERT_EQ(Objects(902, 3).size(), 1u);
    ASSERT_EQ(Objects(902, 4).size(), 1u);
    NimbelObject* ring = Objects(902, 3).front();
    NimbelObject* flare = Objects(902, 4).front();
    const int32_t start = shared_objects::Alpha(*flare);
    flare->Update();
    EXPECT_EQ(shared_objects::Alpha(*flare), start - 25);
    int frames = 1;
    while (flare->alive != 0 && frames < 100) {
        flare->Update();
        ++frames;
    }
    EXPECT_EQ(flare->alive, 0);
    EXPECT_EQ(frames, start / 25 + 1);
    for (int frame = 0; frame < 100 && ring->alive != 0; ++frame)
        ring->Update();
    EXPECT_EQ(ring->alive, 0);
}

// A ring striker circling without its large striker turns once more before it is knocked away;
// a streak whose ring striker is gone steps on to its next sequence and ends the frame there.
TEST_F(NimbelStoryObjects, ARingPieceWithoutItsLargeStrikerLeavesAsItsStepSays) {
    Nimbel& n = StartAt(0);
    n.storyObjectCount = 1;
    NimbelObject& ring = Spawn(910, 500.0f, 200.0f, 1, 0.0f, 0.0f, 4.0f);
    ring.rotationZ = 100.0f;
    ring.Update();
    EXPECT_EQ(ring.sequenceIndex, 5);
    EXPECT_EQ(ring.rotationZ, 120.0f);
    EXPECT_EQ(n.storyObjectCount, 0);

    NimbelObject& streak = Spawn(910, 500.0f, 200.0f, 1, 30.0f, 0.0f, 7.0f);
    streak.Update();
    EXPECT_NE(streak.sequenceIndex, 7);
    EXPECT_EQ(streak.sequenceElapsed, 0) << "no animation step in that frame";
}

TEST_F(NimbelStoryObjects, TheExpandingRingsBurstTogether) {
    struct Case {
        int difficulty;
        int32_t burstAt;
    };
    for (const Case c : {Case{0, 300}, Case{2, 180}}) {
        SCOPED_TRACE(c.difficulty);
        StartAt(c.difficulty);
        const float speeds[] = {14.0f, 7.0f, 21.0f};
        const float radii[] = {455.0f, 227.0f, 682.0f};
        std::vector<NimbelObject*> ring;
        for (const float s : speeds)
            ring.push_back(&Spawn(920, 640.0f, 200.0f, 1, 0.0f, 0.0f, 0.0f, s));
        harness.Step(121);
        for (size_t i = 0; i < ring.size(); ++i) {
            ASSERT_EQ(ring[i]->sequenceIndex, 1);
            EXPECT_NEAR(ring[i]->Param(1), radii[i], 1.5f);
        }
        int32_t glowFrom = -1;
        while (ring[0]->sequenceIndex == 1) {
            const int32_t elapsed = ring[0]->sequenceElapsed;
            harness.Step();
            if (glowFrom < 0 && ring[0]->filterMode == 3)
                glowFrom = elapsed;
            if (ring[0]->sequenceIndex != 1) {
                EXPECT_EQ(elapsed, c.burstAt);
            }
        }
        EXPECT_EQ(glowFrom, c.burstAt - 127);
        EXPECT_EQ(ring[1]->sequenceIndex, 3);
        ASSERT_EQ(Objects(920, 4).size(), 3u);
        EXPECT_EQ(Objects(920, 5).size(), 3u);
        if (c.difficulty == 0) {
            harness.Step(16);
            for (const NimbelObject* burst : Objects(920, 4))
                EXPECT_EQ(burst->hitCounter, 0);
        }
    }
}

// A patrol striker flies out 249 in 30 ticks; at difficulty 3 on the swarm signal it throws six
// swarm strikers 15 ticks apart, at difficulty 0 three, 30 apart.
TEST_F(NimbelStoryObjects, ThePatrolStrikerFliesOutAndThrowsItsSwarm) {
    struct Case {
        int difficulty;
        std::vector<int32_t> throws;
    };
    for (const Case& c : {Case{0, {0, 30, 60}}, Case{3, {0, 15, 30, 45, 60, 75}}}) {
        SCOPED_TRACE(c.difficulty);
        Nimbel& n = StartAt(c.difficulty);
        NimbelObject& striker = Spawn(930, 400.0f, 200.0f, 1, 0.0f, 580.0f, 0.0f);
        while (striker.sequenceIndex == 0)
            harness.Step();
        EXPECT_NEAR(striker.x, 649.0f, 0.01f);
        int frames = 0;
        while (striker.sequenceIndex != 5 && frames++ < 400)
            harness.Step();
        ASSERT_EQ(striker.sequenceIndex, 5);
        n.actionCounters[0] = 2;
        harness.Step();
        n.actionCounters[0] = 0;
        ASSERT_EQ(striker.sequenceIndex, 9);
        std::vector<int32_t> throws;
        while (striker.sequenceIndex == 9 || striker.sequenceIndex == 10) {
            const int32_t elapsed = striker.sequenceElapsed;
            const bool throwing = striker.sequenceIndex == 10;
            harness.Step();
            if (throwing && Fresh(932, 0, 0) > 0)
                throws.push_back(elapsed);
        }
        EXPECT_EQ(throws, c.throws);
    }
}

// On the beam signal a patrol striker's beam opens by 0.15 a tick with its animation stepping
// every tick; the tick it is fully open (1, armed for 20 hits) ends before the animation step.
TEST_F(NimbelStoryObjects, ThePatrolBeamAnimatesWhileItOpens) {
    Nimbel& n = StartAt(3);
    NimbelObject& striker = Spawn(930, 400.0f, 200.0f, 1, 0.0f, 580.0f, 0.0f);
    int frames = 0;
    while (striker.sequenceIndex != 5 && frames++ < 400)
        harness.Step();
    ASSERT_EQ(striker.sequenceIndex, 5);
    n.actionCounters[0] = 1;
    harness.Step();
    n.actionCounters[0] = 0;
    frames = 0;
    while (Objects(931).empty() && frames++ < 200)
        harness.Step();
    std::vector<NimbelObject*> beams;
    for (NimbelObject* o : Objects(931))
        if (o->sequenceIndex >= 1 && o->sequenceIndex <= 3)
            beams.push_back(o);
    ASSERT_EQ(beams.size(), 1u);
    NimbelObject& beam = *beams.front();
    ASSERT_EQ(beam.objectCounters[0], 0);
    std::vector<int32_t> elapsedWhileOpening{beam.sequenceElapsed};
    while (beam.objectCounters[0] == 0 && elapsedWhileOpening.size() < 20) {
        harness.Step();
        elapsedWhileOpening.push_back(beam.sequenceElapsed);
    }
    ASSERT_EQ(beam.objectCounters[0], 1);
    EXPECT_EQ(beam.scaleY, 1.0f);
    EXPECT_EQ(beam.hitCounter, 20);
    // Made and stepped once in its first tick, then one step a tick up to the tick it opens.
    std::vector<int32_t> expected;
    for (size_t i = 0; i + 1 < elapsedWhileOpening.size(); ++i)
        expected.push_back(static_cast<int32_t>(i) + 1);
    expected.push_back(expected.back());
    EXPECT_EQ(elapsedWhileOpening, expected);
}

// The glow of a patrol striker's beam pulses on the beam while it fires and, the tick it sees the
// beam close (at difficulty 0, elapsed 40 of the striker's firing), shrinks by 0.85 in that same
// tick: its pulse of that tick times 0.85.
TEST_F(NimbelStoryObjects, ThePatrolBeamsGlowShrinksInTheTickItsBeamCloses) {
    Nimbel& n = StartAt(0);
    NimbelObject& striker = Spawn(930, 400.0f, 200.0f, 1, 0.0f, 580.0f, 0.0f);
    int frames = 0;
    while (striker.sequenceIndex != 5 && frames++ < 400)
        harness.Step();
    ASSERT_EQ(striker.sequenceIndex, 5);
    n.actionCounters[0] = 1;
    harness.Step();
    n.actionCounters[0] = 0;
    frames = 0;
    while (Objects(931).empty() && frames++ < 200)
        harness.Step();
    NimbelObject* glow = nullptr;
    for (NimbelObject* o : Objects(931))
        if (o->sequenceIndex == 5)
            glow = o;
    ASSERT_NE(glow, nullptr);
    frames = 0;
    while (glow->alive != 0 && glow->objectCounters[0] == 0 && frames++ < 300)
        harness.Step();
    ASSERT_NE(glow->alive, 0);
    ASSERT_EQ(glow->objectCounters[0], 1);
    EXPECT_EQ(striker.sequenceIndex, 7);
    const int32_t pulseAt = glow->sequenceElapsed - 1;
    const float pulse = 1.0f + 0.2f * static_cast<float>(pulseAt & 2);
    EXPECT_FLOAT_EQ(glow->scaleX, pulse * 0.85f) << "shrunk in the tick it saw the beam close";
    EXPECT_FLOAT_EQ(glow->scaleY, pulse * 0.85f);
}

// The final-card striker counts the countdown down: each of the last ten seconds shows the
// counter, second 10 does not; the countdown stops while the opponent's life is 0. At difficulty 3
// with 10 seconds left it marks for 24 ticks and drops 40 falling shots a volley.
TEST_F(NimbelStoryObjects, TheFinalCardStrikerCountsDownWhileTheOpponentStands) {
    NimbelObject& striker = HoveringStriker(3, 11, 1);
    Nimbel& n = *nimbel;
    harness.Step();
    EXPECT_EQ(n.counterDisplayValue, 10);
    EXPECT_TRUE(Objects(1203).empty());
    n.storyCountdownFrames = 1;
    harness.Step();
    EXPECT_EQ(n.counterDisplayValue, 9);
    EXPECT_FALSE(Objects(1203).empty());
    dummy->life = 0;
    harness.Step(120);
    EXPECT_EQ(n.counterDisplayValue, 9);
    EXPECT_EQ(striker.objectCounters[3], 0) << "no finale while the countdown stands";
    dummy->life = dummy->maxLife;
    n.counterDisplayValue = 10;
    striker.SetSequence(7);
    harness.Step();
    EXPECT_EQ(striker.objectCounters[0], 24);
    striker.SetSequence(8);
    int frames = 0;
    while (Objects(941, 5).empty() && frames++ < 60)
        harness.Step();
    EXPECT_EQ(Objects(941, 5).size(), 40u);
}

// Once the countdown has run out the striker shakes the camera and bursts, a striker that never
// marked first after 40 ticks (the finale's interval starts there), and it vanishes at -8.
TEST_F(NimbelStoryObjects, TheFinaleBurstsAndTheStrikerVanishesAtMinusEight) {
    NimbelObject& striker = HoveringStriker(0, 0, 60);
    Nimbel& n = *nimbel;
    harness.Step();
    EXPECT_EQ(Objects(942, 0).size(), 0u) << "an unmarked striker starts its finale at 40";
    harness.Step(40);
    EXPECT_EQ(Objects(942, 0).size(), 1u);
    n.counterDisplayValue = -7;
    n.storyCountdownFrames = 1;
    harness.Step();
    EXPECT_EQ(striker.alive, 0);
    EXPECT_TRUE(Objects(940).empty());
}

// A guard flash ends its guard's claim on every way the guard ends: back to standing, or hurt out
// of the guard; the next guard then shows a flash of its own.
TEST_F(NimbelStoryObjects, TheGuardFlashFreesItsFlagWhenTheGuardEndsAnyWay) {
    for (const int16_t after : {int16_t{kActionStand}, int16_t{60}}) {
        SCOPED_TRACE(after);
        Nimbel& n = StartAt(0);
        dummy->x = 900.0f;
        n.SetAction(150);
        harness.Step();
        ASSERT_EQ(Objects(998).size(), 1u);
        EXPECT_EQ(n.guardEffectShown, 1);
        n.SetAction(after);
        harness.Step();
        EXPECT_EQ(n.guardEffectShown, 0);
        ASSERT_EQ(Objects(998, 1).size(), 1u);
        // Fading, its green and blue fall with its alpha.
        const NimbelObject* fading = Objects(998, 1).front();
        const uint32_t faded = fading->colour;
        harness.Step();
        EXPECT_EQ((faded >> 24 & 0xFFu) - (fading->colour >> 24 & 0xFFu), 10u);
        EXPECT_EQ((faded >> 8 & 0xFFu) - (fading->colour >> 8 & 0xFFu), 10u);
        EXPECT_EQ((faded & 0xFFu) - (fading->colour & 0xFFu), 10u);
        EXPECT_EQ(faded >> 16 & 0xFFu, fading->colour >> 16 & 0xFFu);
        n.SetAction(154);
        harness.Step();
        EXPECT_EQ(Objects(998, 0).size(), 1u);
    }
}

// The scenario prop falls to the floor and tells the scenario, lies there until the scenario's
// signal, then flies off and is gone.
TEST_F(NimbelStoryObjects, TheScenarioPropLandsWaitsForTheSignalAndFliesOff) {
    Nimbel& n = StartAt(0);
    NimbelObject& prop = Spawn(999, 500.0f, 300.0f, 1, 2.0f, 0.0f, 0.0f);
    int frames = 0;
    while (n.scenarioObjectLanded == 0 && frames++ < 200)
        harness.Step();
    EXPECT_EQ(n.scenarioObjectLanded, 1);
    EXPECT_FLOAT_EQ(prop.y, prop.GetFloorHeight());
    harness.Step(100);
    EXPECT_EQ(prop.sequenceIndex, 2);
    n.storySignal = 1;
    frames = 0;
    while (prop.sequenceIndex != 4 && frames++ < 100)
        harness.Step();
    ASSERT_EQ(prop.sequenceIndex, 4);
    const float y = prop.y;
    harness.Step(10);
    EXPECT_GT(prop.y, y);
    harness.Step(300);
    EXPECT_TRUE(Objects(999).empty());
}

}  // namespace
}  // namespace nimbel_test
