// The strikers of Nimbel's spell cards, frame by frame (each live object of his updated once a
// frame, the fighters held still): the rings' arming and turning, the cross closing at its tally
// or at his knock-out, the steered striker under the stick and buttons and its burst when the
// stance ends, the placed strikers and tethers that card 209 turns, the scatter striker's lunge,
// and the walkers' hops, leaps, bursts and falls.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "nimbel_fixture.h"

namespace nimbel_test {
namespace {

struct NimbelCardStrikers : NimbelFixture {
    void SetUp() override {
        NimbelFixture::SetUp();
        Start();
        dummy->x = 700.0f;
    }

    NimbelObject* Make(int16_t action, float atX, float atY, float p0, float p1, float p2, float p3 = 0.0f) {
        return static_cast<NimbelObject*>(
            nimbel->SpawnObject(action, atX, atY, nimbel->direction, NimbelObject::kFront, p0, p1, p2, p3));
    }

    // One frame of every live object of his, in the order they were made.
    void StepObjects(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            for (NimbelObject* o : Objects())
                if (o->alive != 0)
                    o->Update();
    }

    // Steps until the object is in the sequence (at most `limit` frames); the frames stepped.
    int StepUntil(const NimbelObject* o, int16_t sequence, int limit = 300) {
        int frames = 0;
        while (frames < limit && o->alive != 0 && o->sequenceIndex != sequence) {
            StepObjects();
            ++frames;
        }
        return frames;
    }
};

// The ring of 201: only the striker of phase 0 is armed while the ring rides forward; once it
// spins every striker is armed and in front. The double ring of 204 is armed by none while it
// gathers, its inner six turn one way and the outer six the other, and the outer glow is larger.
TEST_F(NimbelCardStrikers, TheRingsArmAsTheySpinAndTheDoubleRingTurnsBothWays) {
    for (const int16_t ring : {int16_t{851}, int16_t{854}}) {
        SCOPED_TRACE(ring);
        nimbel->objects->ReleaseAll();
        std::vector<NimbelObject*> strikers;
        const int count = ring == 851 ? 6 : 12;
        for (int k = 0; k < count; ++k)
            strikers.push_back(Make(ring, 400.0f, 104.0f, 0, 0, 0, 60.0f * static_cast<float>(k)));
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(strikers[k]->hitCounter, ring == 851 && k == 0 ? 1 : 0) << k;
        }
        StepObjects(3);
        if (ring == 854) {
            EXPECT_EQ(strikers[0]->objectCounters[3], 12);
            EXPECT_EQ(strikers[6]->objectCounters[3], -12);
        }
        StepUntil(strikers[0], 1);
        StepObjects();
        for (NimbelObject* s : strikers) {
            EXPECT_EQ(s->sequenceIndex, 1);
            EXPECT_EQ(s->hitCounter, 1);
            EXPECT_EQ(s->layer, NimbelObject::kFront);
        }
        if (ring == 854) {
            EXPECT_EQ(Objects(854, 5).size(), 6u);
            ASSERT_EQ(Objects(854, 6).size(), 6u);
            EXPECT_FLOAT_EQ(Objects(854, 6).front()->scaleX, 2.5f);
        }
        // 120 frames of spinning, then home.
        EXPECT_EQ(StepUntil(strikers[0], 2), 120);
        EXPECT_EQ(strikers[0]->layer, NimbelObject::kBehind);
    }
}

// The cross of 207 closes early once its tally reaches 95 and goes home after its 30 frames of
// closing pose; a hurt Nimbel does not stop it, only his knock-out sends it away.
TEST_F(NimbelCardStrikers, TheCrossClosesAtItsTallyAndFallsAwayOnlyAtTheKnockOut) {
    NimbelObject* cross = Make(857, 420.0f, 110.0f, -30.0f, 30.0f, 0.0f, -45.0f);
    EXPECT_EQ(StepUntil(cross, 1), 16);
    StepObjects(45);
    EXPECT_EQ(Objects(857, 2).size(), 4u);
    EXPECT_EQ(Objects(857, 3).size(), 1u);
    nimbel->SetAction(kActionFirstHurt);
    StepObjects(5);
    EXPECT_EQ(cross->sequenceIndex, 1);
    cross->objectCounters[0] = 95;
    StepObjects();
    EXPECT_EQ(cross->sequenceIndex, 8);
    EXPECT_EQ(StepUntil(cross, 6), 31);
    EXPECT_EQ(cross->layer, NimbelObject::kBehind);

    NimbelObject* second = Make(857, 420.0f, 110.0f, -30.0f, 30.0f, 0.0f, 0.0f);
    StepUntil(second, 1);
    nimbel->life = 0;
    StepObjects();
    EXPECT_EQ(second->sequenceIndex, 5);
}

// The beam striker of 202: its beam opens to 20 hits while Nimbel holds the card; when he is hurt
// the charger and the beam are gone at once and the striker falls away.
TEST_F(NimbelCardStrikers, TheBeamOf202HitsTwentyTimesAndBreaksWhenNimbelIsHurt) {
    Nimbel& n = *nimbel;
    n.SetAction(602);
    n.SetSequence(1);
    NimbelObject* striker = Make(852, 350.0f, 184.0f, 0, 0, 0);
    StepUntil(striker, 1);
    StepObjects(10);
    ASSERT_EQ(Objects(852, 5).size(), 1u);
    ASSERT_EQ(Objects(852, 6).size(), 1u);
    NimbelObject* beam = Objects(852, 6).front();
    EXPECT_EQ(beam->hitCounter, 20);
    EXPECT_FLOAT_EQ(beam->scaleY, 1.0f);
    n.SetAction(kActionFirstHurt);
    StepObjects();
    EXPECT_EQ(striker->sequenceIndex, 4);
    EXPECT_TRUE(Objects(852, 5).empty());
    EXPECT_TRUE(Objects(852, 6).empty());
}

// The chargers of 202 and 205 start to shrink in the very frame their pulse ends or Nimbel lets
// the card go (having pulsed once more in that frame when he lets go), and a beam still firing
// closes in that frame too: disarmed and narrowed at once.
TEST_F(NimbelCardStrikers, TheBeamChargersShrinkInTheFrameTheyAreLetGo) {
    struct Case {
        const char* name;
        int16_t action;
        int16_t card;
        int32_t stepAtElapsed;  // the charger's elapsed count in the frame it is let go
        bool leaveCard;
    };
    const Case cases[] = {
        {"202 pulse over", 852, 602, 60, false},
        {"202 card left", 852, 602, 30, true},
        {"205 pulse over", 855, 605, 90, false},
        {"205 card left", 855, 605, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (NimbelObject* o : Objects())
            o->alive = 0;
        Nimbel& n = *nimbel;
        n.SetAction(c.card);
        n.SetSequence(1);
        NimbelObject* striker = Make(c.action, 350.0f, 184.0f, 0, 0, 0);
        StepUntil(striker, 1);
        StepObjects();
        ASSERT_EQ(Objects(c.action, 5).size(), 1u);
        NimbelObject* charger = Objects(c.action, 5).front();
        while (charger->alive != 0 && charger->sequenceElapsed < c.stepAtElapsed)
            StepObjects();
        ASSERT_EQ(charger->sequenceElapsed, c.stepAtElapsed);
        ASSERT_EQ(charger->objectCounters[0], 0);
        ASSERT_EQ(Objects(c.action, 6).size(), 1u);
        NimbelObject* beam = Objects(c.action, 6).front();
        ASSERT_EQ(beam->objectCounters[0], 1) << "the beam fires";
        const float beamWidth = beam->scaleY;
        // Let go: the last pulse of the elapsed count before, or the pulse of this frame.
        const int32_t pulseAt = c.leaveCard ? c.stepAtElapsed : c.stepAtElapsed - 1;
        const float pulse = 1.0f + 0.2f * static_cast<float>(pulseAt & 2);
        if (c.leaveCard)
            n.SetAction(kActionStand);
        StepObjects();
        EXPECT_EQ(charger->objectCounters[0], 1);
        EXPECT_FLOAT_EQ(charger->scaleX, pulse * 0.85f);
        EXPECT_EQ(beam->objectCounters[0], 2);
        EXPECT_EQ(beam->hitCounter, 0);
        EXPECT_FLOAT_EQ(beam->scaleY, beamWidth * 0.85f);
    }
}

// The striker of 202 holds its place 50 ahead of Nimbel by its own facing, taken from his at the
// end of its approach: Nimbel turning round while it holds does not move it behind him.
TEST_F(NimbelCardStrikers, TheStrikerOf202HoldsAheadByItsOwnFacing) {
    Nimbel& n = *nimbel;
    n.SetAction(602);
    n.SetSequence(1);
    NimbelObject* striker = Make(852, 350.0f, 184.0f, 0, 0, 0);
    StepUntil(striker, 1);
    StepObjects(3);
    ASSERT_EQ(striker->sequenceIndex, 1);
    ASSERT_EQ(striker->direction, 1);
    n.direction = -1;
    StepObjects();
    EXPECT_EQ(striker->x, n.x + 50.0f);
    EXPECT_EQ(striker->y, n.y + 115.0f);
}

// While its striker leaves (sequence 4) a beam of 206 is held on frame 2 at the frame's first
// tick, its width unchanged, and goes with the striker when it flies home.
TEST_F(NimbelCardStrikers, TheBeamOf206WaitsOnItsLastFrameWhileItsStrikerLeaves) {
    NimbelObject* striker = Make(856, 400.0f, 110.0f, -60.0f, 20.0f, 0.0f, 0.0f);
    StepUntil(striker, 3);
    StepObjects(40);
    ASSERT_EQ(Objects(856, 8).size(), 1u);
    NimbelObject* beam = Objects(856, 8).front();
    striker->SetSequence(4);
    for (int frame = 0; frame < 25; ++frame) {
        SCOPED_TRACE(frame);
        const float width = beam->scaleY;
        beam->Update();
        ASSERT_EQ(beam->alive, 1);
        EXPECT_EQ(beam->frameIndex, 2);
        EXPECT_EQ(beam->frameTimer, 0);
        if (frame > 0)
            EXPECT_EQ(beam->scaleY, width);
    }
    striker->SetSequence(5);
    beam->Update();
    EXPECT_EQ(beam->alive, 0);
}

// The cross's switch out of its closing pose lets the frame go on into the animation step: the
// striker that turns home has already run one tick of its home sequence.
TEST_F(NimbelCardStrikers, TheCrossLeavesItsClosingPoseIntoTheAnimationStep) {
    NimbelObject* cross = Make(857, 420.0f, 110.0f, -30.0f, 30.0f, 0.0f, 0.0f);
    StepUntil(cross, 1);
    cross->SetSequence(8);
    StepUntil(cross, 6);
    ASSERT_EQ(cross->sequenceIndex, 6);
    EXPECT_EQ(cross->sequenceElapsed, 1);
}

// A beam of 206 swings by 20 degrees in all (2, then nine tenths of the last step each frame,
// either way by its striker's count), and goes as soon as its striker flies home.
TEST_F(NimbelCardStrikers, TheBeamsOf206SwingByTwentyDegreesAndGoWithTheirStriker) {
    for (const float count : {0.0f, 1.0f}) {
        SCOPED_TRACE(count);
        nimbel->objects->ReleaseAll();
        NimbelObject* striker = Make(856, 400.0f, 110.0f, -60.0f, 20.0f, 0.0f, count);
        StepUntil(striker, 3);
        StepObjects();
        ASSERT_EQ(Objects(856, 8).size(), 1u);
        NimbelObject* beam = Objects(856, 8).front();
        const float start = beam->rotationZ;
        StepObjects(100);
        EXPECT_NEAR(beam->rotationZ - start, count == 0.0f ? -20.0f : 20.0f, 0.01f);
        striker->SetSequence(5);
        StepObjects();
        EXPECT_EQ(beam->alive, 0);
    }
}

// The lunge of a 210 striker starts at 25 and slows by 2 a frame; it stops hitting and fades as
// soon as its speed is gone.
TEST_F(NimbelCardStrikers, TheScatterStrikerLungesFrom25AndFadesWhenItsSpeedIsGone) {
    NimbelObject* striker = Make(860, 420.0f, 100.0f, 20.0f, 100.0f, 0.0f);
    StepUntil(striker, 1);
    EXPECT_FLOAT_EQ(striker->vx, 25.0f);
    EXPECT_EQ(Objects(860, 4).size(), 1u);
    EXPECT_EQ(Objects(860, 5).size(), 1u);
    EXPECT_EQ(striker->hitCounter, 1);
    EXPECT_EQ(StepUntil(striker, 2), 13);
    EXPECT_EQ(striker->hitCounter, 0);
    StepUntil(striker, -1);
    EXPECT_EQ(striker->alive, 0) << "it fades out";
}

// Card 209: while Nimbel holds its sequence 1 a placed striker spins (859, leaving the table) and
// its tether thickens into a line that hits along its length; when he lets go the striker falls
// away and the line is gone.
TEST_F(NimbelCardStrikers, TheTetherCardTurnsPlacedStrikersAndTheirTethers) {
    Nimbel& n = *nimbel;
    NimbelObject* striker = Make(805, 600.0f, 150.0f, 0, 0, 8);
    striker->placedIndex = n.TakePlacedEntry();
    NimbelObject* tether = striker->MakeChild(805, NimbelObject::kFront, 0, 0, 7);
    ASSERT_EQ(n.placedCount, 1);
    n.SetAction(609);
    n.SetSequence(1);
    StepObjects();
    EXPECT_EQ(striker->action, 859);
    EXPECT_EQ(striker->sequenceIndex, 1);
    EXPECT_EQ(striker->hitCounter, 1);
    EXPECT_EQ(n.placedCount, 0);
    EXPECT_EQ(tether->action, 859);
    EXPECT_EQ(tether->sequenceIndex, 4);
    EXPECT_FLOAT_EQ(tether->scaleY, 5.0f);
    // The line's box is as long as the tether was drawn on the frame before.
    StepObjects();
    const auto length = static_cast<int32_t>(tether->scaleX * 256.0f);
    EXPECT_GT(length, 100);
    StepObjects();
    ASSERT_TRUE(tether->extraAttackBox.has_value());
    EXPECT_EQ(tether->extraAttackBox->box.right, length);
    n.SetSequence(2);
    StepObjects();
    EXPECT_EQ(striker->sequenceIndex, 3);
    EXPECT_EQ(tether->alive, 0);
}

// The launch of 566 and 569 (while his release signal is up) takes a placed striker out of the
// table as an orbiting striker 834, turned to the opponent.
TEST_F(NimbelCardStrikers, TheOrbitingLaunchTakesAPlacedStrikerAlong) {
    Nimbel& n = *nimbel;
    for (const int16_t launch : {int16_t{566}, int16_t{569}}) {
        SCOPED_TRACE(launch);
        n.objects->ReleaseAll();
        n.placedCount = 0;
        NimbelObject* striker = Make(805, 800.0f, 150.0f, 0, 0, 8);
        striker->placedIndex = n.TakePlacedEntry();
        n.action = launch;
        n.releaseSignal = 0;
        StepObjects();
        EXPECT_EQ(striker->action, 805) << "no release signal";
        n.releaseSignal = 1;
        StepObjects();
        EXPECT_EQ(striker->action, 834);
        EXPECT_EQ(striker->direction, -1);
        EXPECT_EQ(n.placedCount, 0);
    }
    n.action = kActionStand;
}

// The steered striker of 208 under Nimbel's stick and buttons, facing right.
TEST_F(NimbelCardStrikers, TheSteeredStrikerFollowsTheStickAndTheButtons) {
    Nimbel& n = *nimbel;
    struct Case {
        const char* what;
        int32_t stickX, stickY;
        int button;  // -1 none
        float vx;    // before
        int16_t sequence;
        float vxAfter;
        int8_t direction;
    };
    const Case cases[] = {
        {"forward while backing off", 1, 0, -1, -4.0f, 0, -2.0f, 1},
        {"forward at the top", 1, 0, -1, 10.0f, 1, 10.0f, 1},
        {"let go", 0, 0, -1, 6.0f, 0, 4.0f, 1},
        {"back turns it", -1, 0, -1, 6.0f, 0, -4.0f, -1},
        {"A neutral: the lunge", 0, 0, 0, 0.0f, 2, 0.0f, 1},
        {"A forward: the thrust", 1, 0, 0, 0.0f, 3, 2.0f, 1},
        {"A down: the spin", 0, 1, 0, 0.0f, 6, 0.0f, 1},
        {"A up: the rising spin", 0, -1, 0, 4.0f, 9, 0.0f, 1},
        {"B: the bullets", 0, 0, 1, 0.0f, 11, 0.0f, 1},
        {"C: the beam", 0, 0, 2, 0.0f, 13, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        n.objects->ReleaseAll();
        n.SetAction(608);
        n.SetSequence(1);
        NimbelObject* s = Make(858, 600.0f, 200.0f, 0, 0, 0);
        s->vx = c.vx;
        n.stickX = c.stickX;
        n.stickY = c.stickY;
        for (int32_t& b : n.buttons)
            b = 0;
        if (c.button >= 0)
            n.buttons[c.button] = 1;
        s->Update();
        EXPECT_EQ(s->sequenceIndex, c.sequence);
        EXPECT_FLOAT_EQ(s->vx, c.vxAfter);
        EXPECT_EQ(s->direction, c.direction);
    }
    // A back-up while free: it has already turned to the stick, so it rises with the forward share.
    n.objects->ReleaseAll();
    NimbelObject* s = Make(858, 600.0f, 200.0f, 0, 0, 1);
    n.stickX = -1;
    n.stickY = -1;
    n.buttons[0] = 1;
    n.direction = 1;
    s->direction = 1;
    n.buttons[1] = n.buttons[2] = 0;
    s->Update();
    n.buttons[0] = 0;
    EXPECT_EQ(s->sequenceIndex, 9);
    EXPECT_FLOAT_EQ(s->objectValues[4], 1.0f);
}

// It never leaves the stage (x 20..1260, y from 0), and when the stance ends it bursts.
TEST_F(NimbelCardStrikers, TheSteeredStrikerStaysOnTheStageAndBurstsWhenTheStanceEnds) {
    Nimbel& n = *nimbel;
    n.SetAction(608);
    n.SetSequence(1);
    NimbelObject* s = Make(858, 1250.0f, 4.0f, 0, 0, 0);
    s->vx = 10.0f;
    s->vy = -8.0f;
    n.stickX = 1;
    n.stickY = 1;
    for (int i = 0; i < 5; ++i)
        s->Update();
    EXPECT_FLOAT_EQ(s->x, 1260.0f);
    EXPECT_FLOAT_EQ(s->y, 0.0f);
    n.SetAction(kActionStand);
    StepObjects();
    EXPECT_EQ(s->sequenceIndex, 15);
    EXPECT_EQ(Objects(858, 37).size(), 1u);
    EXPECT_EQ(s->filterMode, 1);
}

// Pattern data that runs the steered striker of 208 out of its knocked-away fall (15) into its
// home flight (16) sets the flight up as a switch to it would: behind the fighters, turned to face
// Nimbel, from speed 0, so that its first tick home flies at 2 toward him.
TEST_F(NimbelCardStrikers, TheSteeredStrikerAnimatedIntoItsHomeFlightTurnsHome) {
    Nimbel& n = *nimbel;
    n.SetAction(608);
    n.SetSequence(1);
    // His 858 with sequence 15 a single frame of 3 ticks that runs into 16, which loops.
    std::deque<CharacterSequence> chain;
    for (const CharacterSequence* s = FindAction(n.actions, 858); s != nullptr && chain.size() < 17; s = s->next)
        chain.push_back(*s);
    ASSERT_EQ(chain.size(), 17u);
    chain[15].frames.resize(1);
    chain[15].frames[0].duration = 3;
    chain[15].loop = 0;
    chain[16].loop = 1;
    for (size_t i = 0; i < chain.size(); ++i) {
        chain[i].previous = i > 0 ? &chain[i - 1] : nullptr;
        chain[i].next = i + 1 < chain.size() ? &chain[i + 1] : &chain[16];
    }
    n.actions[858] = &chain[0];
    NimbelObject* s = Make(858, n.x + 400.0f, n.y + 300.0f, 0, 0, 15);
    ASSERT_EQ(s->sequenceIndex, 15);
    ASSERT_EQ(s->direction, 1);
    ASSERT_EQ(s->layer, NimbelObject::kFront);
    s->objectValues[0] = 7.0f;
    StepUntil(s, 16, 5);
    ASSERT_EQ(s->sequenceIndex, 16);
    EXPECT_EQ(s->layer, NimbelObject::kBehind);
    EXPECT_EQ(s->direction, -1) << "turned to face Nimbel";
    EXPECT_EQ(s->objectValues[0], 0.0f);
    StepObjects();
    EXPECT_FLOAT_EQ(s->objectValues[0], 2.0f) << "its flight starts from speed 0";
    n.objects->ReleaseAll();
}

// A walker of 211 on its line: the hops and leaps by its behaviour and where the opponent is, a
// burst on contact, a pop without a burst when struck, and a quiet end outside the stage.
TEST_F(NimbelCardStrikers, TheWalkersHopLeapBurstAndFall) {
    struct Case {
        const char* what;
        int16_t behaviour;
        float ahead;       // the opponent ahead of it
        float above;       // and above it
        int32_t life;
        float x;
        int16_t sequence;  // after the frame
        bool burst;        // a burst core made
        bool alive;
    };
    const Case cases[] = {
        {"hops at an opponent on its level", 1, 150.0f, 0.0f, 0, 400.0f, 8, false, true},
        {"does not hop at one above it", 1, 150.0f, 120.0f, 0, 400.0f, 10, false, true},
        {"leaps at one above it", 2, 150.0f, 120.0f, 0, 400.0f, 7, false, true},
        {"does not leap at one too far", 2, 250.0f, 120.0f, 0, 400.0f, 10, false, true},
        {"bursts on contact", 0, 40.0f, 0.0f, 0, 400.0f, 6, true, true},
        {"struck, pops up", 1, 150.0f, 0.0f, -1, 400.0f, 6, false, true},
        {"leaves the stage", 0, 600.0f, 0.0f, 0, 1385.0f, 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nimbel->objects->ReleaseAll();
        dummy->x = c.x + c.ahead;
        dummy->y = c.above;
        NimbelObject* w = Make(861, c.x, 0.0f, 4.0f, 1.0f, 9.0f);
        w->objectValues[2] = 0.0f;
        w->objectValues[0] = 6.0f;
        w->y = 0.0f;
        w->SetSequence(10);
        w->objectCounters[1] = c.behaviour;
        w->life = c.life;
        w->Update();
        EXPECT_EQ(w->alive != 0, c.alive);
        if (c.alive) {
            EXPECT_EQ(w->sequenceIndex, c.sequence);
        }
        EXPECT_EQ(Objects(861, 2).size(), c.burst ? 1u : 0u);
        if (c.life < 0) {
            EXPECT_FLOAT_EQ(w->vy, 7.5f);
        }
    }
    dummy->y = 0.0f;
}

}  // namespace
}  // namespace nimbel_test
