// The objects of Ombrel's spell cards as they run: the seal that drains the opponent but never below
// 1 life, the seal that blasts at frame 360 unless it breaks, guarded seal shots flying on, the
// blades growing and re-arming by her level, the carriers splitting on one draw, the emitter's end
// and drift, the orb leaving her hand, the aura leaving with her, which of them a lost clash ends, and
// objects acting in a new state from the frame they enter it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/camera.h"
#include "engine/util/random.h"
#include "ombrel_fixture.h"

namespace ombrel_test {
namespace {

struct OmbrelSpellCardObjects : OmbrelFixture {
    Ombrel& Begin() {
        Ombrel& o = Start();
        dummy->x = 800.0f;
        return o;
    }
    OmbrelObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2, float p3 = 0.0f) {
        return static_cast<OmbrelObject*>(ombrel->SpawnObject(action, x, y, 1, 1, p0, p1, p2, p3));
    }
    // Updates the object alone until it ends or `frames` have run; the frames run.
    static int Run(OmbrelObject* o, int frames) {
        int run = 0;
        for (; run < frames && o->alive != 0; ++run)
            o->Update();
        return run;
    }
};

// The drain takes 4 a frame down to 5, and sets 1 to 4 to 1; at 1 or below the seal gives way.
TEST_F(OmbrelSpellCardObjects, TheDrainingSealNeverTakesTheOpponentBelowOne) {
    struct Case {
        int16_t life;
        int16_t after;
        bool givesWay;
    };
    const Case cases[] = {{100, 96, false}, {6, 2, false}, {5, 1, true}, {3, 1, true}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life);
        Begin();
        OmbrelObject* seal = Spawn(852, dummy->x, 100.0f, 0.0f, 0.0f, 4.0f);
        dummy->life = c.life;
        seal->Update();
        EXPECT_EQ(dummy->life, c.after);
        EXPECT_EQ(seal->objectCounters[0], c.givesWay ? 1 : 0);
    }
}

// The seal gives way at frame 299, or at once when she starts another spell card or is hurt.
TEST_F(OmbrelSpellCardObjects, TheDrainingSealGivesWayAtItsEndAtANewCardOrWhenSheIsHurt) {
    Begin();
    OmbrelObject* seal = Spawn(852, dummy->x, 100.0f, 0.0f, 0.0f, 4.0f);
    dummy->life = 10000;
    while (seal->objectCounters[0] == 0 && seal->sequenceElapsed < 400)
        seal->Update();
    EXPECT_EQ(seal->sequenceElapsed, 300) << "given way in its frame 299";
    for (const int16_t next : {int16_t{600}, int16_t{kActionFirstHurt}}) {
        SCOPED_TRACE(next);
        Begin();
        seal = Spawn(852, dummy->x, 100.0f, 0.0f, 0.0f, 4.0f);
        dummy->life = 10000;
        Run(seal, 10);
        ombrel->SetAction(next);
        seal->Update();
        EXPECT_EQ(seal->objectCounters[0], 1);
    }
}

// A seal shot that hits becomes the seal on the opponent; one that is guarded is re-armed and
// flies on.
TEST_F(OmbrelSpellCardObjects, ASealShotBecomesASealOnlyOnAHit) {
    for (const int16_t action : {int16_t{852}, int16_t{855}}) {
        for (const int8_t result : {int8_t{1}, int8_t{6}}) {
            SCOPED_TRACE(testing::Message() << action << ", result " << int{result});
            Begin();
            OmbrelObject* shot = Spawn(action, 500.0f, 140.0f, 0.0f, 25.0f, 0.0f);
            shot->hitResult = result;
            shot->hitCounter = 0;
            shot->Update();
            ASSERT_NE(shot->alive, 0);
            if (result == 1) {
                EXPECT_EQ(shot->sequenceIndex, 4);
                EXPECT_FLOAT_EQ(shot->x, dummy->x);
                EXPECT_EQ(shot->layer, 255);
                EXPECT_EQ(Objects(action, 3).size(), action == 855 ? 8u : 0u) << "the motes";
            } else {
                EXPECT_EQ(shot->sequenceIndex, 0);
                EXPECT_EQ(shot->hitResult, 0);
                EXPECT_EQ(shot->hitCounter, 1);
            }
        }
    }
}

// 855's seal blasts at frame 360 (the blast hits in its first two frames only); broken before, by
// a hurt Ombrel, it fades and its motes burst into sparks at once.
TEST_F(OmbrelSpellCardObjects, TheBlastingSealBlastsAtThreeSixtyUnlessItBreaks) {
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken" : "whole");
        Begin();
        OmbrelObject* shot = Spawn(855, 500.0f, 140.0f, 0.0f, 25.0f, 0.0f);
        shot->hitResult = 1;
        shot->Update();
        ASSERT_EQ(shot->sequenceIndex, 4);
        ASSERT_EQ(Objects(855, 3).size(), 8u);
        if (broken) {
            Run(shot, 5);
            ombrel->SetAction(kActionFirstHurt);
            harness.Step();
            EXPECT_EQ(shot->objectCounters[0], 1);
            EXPECT_TRUE(Objects(855, 3).empty()) << "the motes burst";
            EXPECT_EQ(Objects(855, 5).size(), 6u * 8u);
            Run(shot, 60);
            EXPECT_EQ(shot->alive, 0) << "faded";
            EXPECT_TRUE(Objects(855, 7).empty());
            continue;
        }
        const int frames = Run(shot, 400);
        EXPECT_EQ(frames, 361) << "its frame 360 is its 361st";
        const std::vector<OmbrelObject*> blast = Objects(855, 7);
        ASSERT_EQ(blast.size(), 1u);
        EXPECT_EQ(Objects(855, 8).size(), 1u);
        EXPECT_EQ(Objects(855, 9).size(), 16u);
        blast.front()->Update();
        blast.front()->Update();
        EXPECT_EQ(blast.front()->hitCounter, 1);
        blast.front()->Update();
        EXPECT_EQ(blast.front()->hitCounter, 0);
    }
}

// The blades grow taller and re-arm faster with each earlier use of 619.
TEST_F(OmbrelSpellCardObjects, TheBladesHeightAndRearmFollowHerLevel) {
    struct Case {
        int32_t level;
        float height;
        int rearm;
    };
    const Case cases[] = {{0, 2.0f, 30}, {1, 2.25f, 26}, {2, 2.5f, 22}, {3, 2.75f, 18}, {4, 3.0f, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Ombrel& o = Begin();
        o.SetAction(619);
        o.SetSequence(2);
        o.spellUseLevel = c.level;
        OmbrelObject* blade = Spawn(869, o.x, o.y, 30.0f, 150.0f, 2.0f, 25.0f);
        blade->Update();
        EXPECT_EQ(blade->hitCounter, 0) << "unarmed while the rings spin";
        o.actionCounters[3] = 1;
        Run(blade, 100);
        EXPECT_EQ(blade->hitCounter, 1);
        EXPECT_FLOAT_EQ(blade->scaleY, c.height);
        blade->hitResult = 1;
        blade->hitCounter = 0;
        int frames = 0;
        for (; frames < 60 && blade->hitResult != 0; ++frames)
            blade->Update();
        EXPECT_EQ(frames, c.rearm);
        o.SetAction(kActionStand);
        blade->Update();
        EXPECT_EQ(blade->objectCounters[0], 2) << "it fades once she leaves the spin";
        EXPECT_EQ(blade->hitCounter, 0);
    }
}

// Each object's start draws as many numbers as its start values name (the spin of a spark twice, the
// beam its six shots' angles and speeds and their sizes).
TEST_F(OmbrelSpellCardObjects, EachStartDrawsItsNumbers) {
    struct Case {
        int16_t action;
        float sequence;
        uint32_t draws;
    };
    const Case cases[] = {
        {850, 0.0f, 0}, {850, 4.0f, 3}, {851, 1.0f, 3}, {851, 2.0f, 2},  {851, 4.0f, 0}, {852, 1.0f, 2},
        {852, 3.0f, 5}, {853, 4.0f, 3}, {854, 1.0f, 5}, {854, 3.0f, 2},  {854, 5.0f, 4}, {855, 3.0f, 4},
        {855, 5.0f, 2}, {855, 6.0f, 1}, {855, 9.0f, 2}, {856, 12.0f, 0}, {857, 0.0f, 1}, {857, 12.0f, 18},
        {858, 1.0f, 0}, {858, 3.0f, 2}, {859, 0.0f, 1}, {859, 1.0f, 3},  {869, 2.0f, 0}, {869, 6.0f, 0},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " in " << c.sequence);
        const uint32_t before = GetRandomState().index;
        Spawn(c.action, 500.0f, 200.0f, 0.0f, 5.0f, c.sequence);
        EXPECT_EQ((GetRandomState().index + 624u - before) % 624u, c.draws);
    }
}

// A carrier at the edge of the view draws once for the sequence its three aimed shots share.
TEST_F(OmbrelSpellCardObjects, ACarrierSplitsOnOneDraw) {
    Begin();
    harness.Step();
    OmbrelObject* carrier = Spawn(856, CCameraInstance.viewRight + 5.0f, 200.0f, 0.0f, 4.0f, 12.0f);
    carrier->sequenceElapsed = 1;  // between two puffs of its trail
    const uint32_t before = GetRandomState().index;
    carrier->Update();
    EXPECT_EQ((GetRandomState().index + 624u - before) % 624u, 1u);
    EXPECT_EQ(carrier->alive, 0);
    std::vector<OmbrelObject*> shots;
    for (int16_t s = 0; s <= 3; ++s)
        for (OmbrelObject* shot : Objects(856, s))
            shots.push_back(shot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0]->sequenceIndex, shots[2]->sequenceIndex);
    EXPECT_FLOAT_EQ(shots[1]->P(0) - shots[0]->P(0), 15.0f);
    EXPECT_FLOAT_EQ(shots[2]->P(0) - shots[1]->P(0), 15.0f);
    EXPECT_FLOAT_EQ(shots[0]->P(1), 0.0f) << "the shots start still";
}

// The emitter works 210 frames, or until a fighter is down, and never drifts faster than 2.
TEST_F(OmbrelSpellCardObjects, TheEmitterStopsAfterItsTimeOrAKnockOutAndDriftsSlowly) {
    for (const bool knockOut : {false, true}) {
        SCOPED_TRACE(knockOut ? "knock-out" : "its time");
        Begin();
        OmbrelObject* emitter = Spawn(854, 300.0f, 0.0f, 0.0f, 0.0f, 4.0f);
        int working = 0;
        float fastest = 0.0f;
        for (int frame = 0; frame < 300 && emitter->alive != 0; ++frame) {
            if (knockOut && frame == 50)
                dummy->life = 0;
            emitter->Update();
            working += emitter->objectCounters[0] < 2 ? 1 : 0;
            fastest = std::max(fastest, std::abs(emitter->vx));
        }
        EXPECT_EQ(working, knockOut ? 50 : 209);
        EXPECT_LE(fastest, 2.0f);
        EXPECT_GT(fastest, 1.9f) << "the opponent is far: it drifts at its limit";
        EXPECT_FALSE(Objects(854, 1).empty()) << "its wave shots";
    }
}

// The orb stays at her hand while she is in sequence 1 of 601 for at most 48 frames, then leaves.
TEST_F(OmbrelSpellCardObjects, TheOrbLeavesTheHandAfterFortyEightFrames) {
    Ombrel& o = Begin();
    o.SetAction(601);
    o.SetSequence(1);
    OmbrelObject* orb = Spawn(851, o.AheadX(105.0f), o.y + 146.0f, 0.0f, 0.0f, 4.0f);
    for (int32_t elapsed = 0; elapsed <= 48; ++elapsed) {
        o.sequenceElapsed = elapsed;
        orb->Update();
        ASSERT_LT(orb->objectCounters[0], 2) << elapsed;
    }
    o.sequenceElapsed = 49;
    orb->Update();
    EXPECT_EQ(orb->objectCounters[0], 2);
    EXPECT_FALSE(Objects(851, 1).empty()) << "its wave shots";
}

// The aura of 609 fades once she leaves the card; the petals it left fly on.
TEST_F(OmbrelSpellCardObjects, TheAuraLeavesWithHerAndThePetalsStay) {
    Ombrel& o = Begin();
    o.SetAction(609);
    OmbrelObject* aura = Spawn(859, o.x, o.y, 0.0f, 0.0f, 2.0f);
    OmbrelObject* flash = Spawn(859, o.x, o.y, 0.0f, 0.0f, 0.0f);
    Run(aura, 40);
    Run(flash, 2);
    ASSERT_FALSE(Objects(859, 1).empty());
    OmbrelObject* petal = Objects(859, 1).front();
    o.SetAction(kActionStand);
    aura->Update();
    flash->Update();
    EXPECT_EQ(aura->objectCounters[0], 2);
    EXPECT_EQ(flash->objectCounters[0], 1);
    EXPECT_EQ(Run(aura, 100) < 100, true) << "it fades out";
    const float x = petal->x;
    o.x += 200.0f;
    petal->Update();
    EXPECT_NE(petal->x, o.x);
    EXPECT_NEAR(petal->x, x, 30.0f);
}

// A clash lost to a stronger bullet ends the shots, seals, emitter, carriers and beams at once; the
// orbs of 608, the aura and the blades do not heed it.
TEST_F(OmbrelSpellCardObjects, ALostClashEndsTheShotsButNotTheOrbsAuraOrBlades) {
    struct Case {
        int16_t action;
        float sequence;
        bool ends;
    };
    const Case cases[] = {
        {850, 0.0f, true},  {851, 1.0f, true},  {852, 0.0f, true},  {853, 0.0f, true},
        {854, 1.0f, true},  {855, 0.0f, true},  {856, 12.0f, true}, {857, 0.0f, true},
        {858, 1.0f, false}, {859, 2.0f, false}, {869, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Begin();
        ombrel->SetAction(609);
        OmbrelObject* o = Spawn(c.action, 500.0f, 300.0f, 0.0f, 2.0f, c.sequence);
        o->hitResult = kHitClashOverrun;
        o->Update();
        EXPECT_EQ(o->alive == 0, c.ends);
    }
}

// An orb of 608 that becomes fully shown is armed from that very frame: it already trails (its
// first frame is a third one) and counts toward its re-arm; the charge of 607 likewise widens from
// the frame it reaches its full height.
TEST_F(OmbrelSpellCardObjects, AnObjectActsInItsNewStateFromTheFrameItEntersIt) {
    Begin();
    OmbrelObject* orb = Spawn(858, 700.0f, 200.0f, 0.0f, 600.0f, 1.0f);
    orb->hitResult = 1;
    orb->Update();
    EXPECT_EQ(orb->objectCounters[0], 1) << "armed";
    EXPECT_EQ(Objects(858, 3).size(), 1u) << "its first trail";
    EXPECT_EQ(orb->objectCounters[1], 1) << "the re-arm counts";

    ombrel->SetAction(607);
    OmbrelObject* charge = Spawn(857, 400.0f, 0.0f, 0.0f, 0.0f, 14.0f);
    charge->scaleY = 1.0f;
    charge->sequenceElapsed = 20;
    charge->Update();
    EXPECT_EQ(charge->objectCounters[0], 1);
    EXPECT_FLOAT_EQ(charge->objectValues[0], 0.9f) << "it began to widen";
}

}  // namespace
}  // namespace ombrel_test
