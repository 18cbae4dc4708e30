// Kitterby's spell cards: each, played from the hand in the posture (or from the air) that starts
// it, is spent once as it declares itself, costs no spirit, and hurts the opponent through the
// battle's own hit resolution; the volley's count of triples and singles, the blade turning
// harmless when its card is broken off, and the guard strike's slide; the sinking throw's hold,
// its throw, and the opponent freed when it is broken off.
#include <gtest/gtest.h>

#include <algorithm>

#include "kitterby_fixture.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace kitterby_test {
namespace {

struct CardCase {
    int16_t card;
    int16_t posture;  // of her standing frame; unused from the air
    float height;     // above 0: played from the air at this height
    int16_t action;
    float distance;
};

struct KitterbySpellCards : test_support::FighterMatchArena<Kitterby> {
    void ExpectEachCardHurts(std::initializer_list<CardCase> cases) {
        for (const CardCase& k : cases) {
            SCOPED_TRACE(k.action);
            Begin();
            Kitterby& f = Side(0);
            if (k.height <= 0.0f)
                KitterbyFixture::StandInPosture(f, k.posture);
            f.spirit = 1000;
            PlayCard(k.card, 450.0f, k.distance, k.height);
            ASSERT_EQ(f.action, k.action);
            EXPECT_EQ(f.cardsInHand, 1) << "spent only as it is declared";
            EXPECT_TRUE(HurtWithin(400));
            EXPECT_EQ(f.cardsInHand, 0);
            EXPECT_EQ(f.spirit, 1000) << "a spell card costs no spirit";
        }
    }
};

TEST_F(KitterbySpellCards, EachOfTheFirstCardsDeclaresItselfAndHurtsTheOpponent) {
    ExpectEachCardHurts({
        {200, 0, 0.0f, 600, 60.0f},
        {201, 2, 0.0f, 601, 250.0f},
        {201, 0, 150.0f, 651, 250.0f},
        {203, 2, 0.0f, 603, 250.0f},
        {203, 0, 150.0f, 653, 250.0f},
        {204, 0, 0.0f, 604, 150.0f},
        {204, 0, 150.0f, 654, 200.0f},
        {208, 0, 0.0f, 608, 150.0f},
    });
}

// The volley from the air starts by clearing her motion and nothing gives her gravity back: she
// hangs where she played it until its last sequences have run into the landing sequence, whose
// ground check finds her in the air and lets her fall; she lands standing.
TEST_F(KitterbySpellCards, TheVolleyFromTheAirHangsThenFalls) {
    Begin();
    Kitterby& f = Side(0);
    PlayCard(203, 450.0f, 600.0f, 150.0f);
    ASSERT_EQ(f.action, 653);
    const float height = f.y;
    int16_t lastSequence = 0;
    for (int tick = 0; tick < 600 && f.action == 653; ++tick) {
        lastSequence = f.sequenceIndex;
        EXPECT_FLOAT_EQ(f.y, height) << "sequence " << f.sequenceIndex;
        harness->Tick();
    }
    EXPECT_EQ(lastSequence, 4);
    EXPECT_EQ(f.action, kActionFall);
    for (int tick = 0; tick < 300 && f.action == kActionFall; ++tick)
        harness->Tick();
    EXPECT_TRUE(f.IsInBasicAction());
    EXPECT_FLOAT_EQ(f.y, 0.0f);
}

TEST_F(KitterbySpellCards, EachSweepingCardDeclaresItselfAndHurtsTheOpponent) {
    ExpectEachCardHurts({
        {202, 0, 0.0f, 602, 150.0f},
        {202, 1, 0.0f, 652, 150.0f},
        {205, 2, 0.0f, 605, 300.0f},
        {205, 1, 0.0f, 655, 300.0f},
        {206, 0, 0.0f, 606, 200.0f},
        {206, 2, 0.0f, 656, 200.0f},
    });
}

TEST_F(KitterbySpellCards, EachCardOfOrbsSeedAndBeamDeclaresItselfAndHurtsTheOpponent) {
    ExpectEachCardHurts({
        {209, 2, 0.0f, 609, 300.0f},
        {209, 0, 150.0f, 659, 300.0f},
        {207, 0, 150.0f, 657, 120.0f},
        {213, 0, 0.0f, 613, 150.0f},
        {219, 1, 0.0f, 619, 250.0f},
    });
}

// The heal, played from the hand in her first stance, is spent as it declares itself and gives 12
// life a frame, never past the most.
TEST_F(KitterbySpellCards, TheHealGivesLifeUpToTheMost) {
    for (const int16_t start : {int16_t{4000}, int16_t{9990}}) {
        SCOPED_TRACE(start);
        Begin();
        Kitterby& f = Side(0);
        KitterbyFixture::StandInPosture(f, 1);
        PlayCard(212, 450.0f, 300.0f);
        ASSERT_EQ(f.action, 612);
        f.life = start;
        int16_t most = f.life;
        for (int tick = 0; tick < 500 && f.action == 612; ++tick) {
            harness->Tick();
            most = std::max(most, f.life);
        }
        EXPECT_EQ(f.cardsInHand, 0);
        EXPECT_EQ(most, start == 4000 ? 4000 + 251 * 12 : 10000);
    }
}

using KitterbyCardObjects = KitterbyFixture;

// The volley fires a triple every fourth frame and a single every third while triples are left:
// 19 triples (frames 0 .. 72) and 26 singles (frames 0 .. 75, the last on the frame its 75 frames
// are up).
TEST_F(KitterbyCardObjects, TheVolleyFiresNineteenTriplesAndTwentySixSingles) {
    Kitterby& f = Start();
    f.SetAction(603);
    int singles = 0;
    for (int tick = 0; tick < 300 && f.action == 603; ++tick)
        for (KitterbyObject* seed : test_support::StepAndCollect<KitterbyObject>(harness, f, 853))
            if (seed->sequenceIndex == 4)
                ++singles;
    EXPECT_NE(f.action, 603);
    EXPECT_EQ(f.actionValues[0], 19.0f);
    EXPECT_EQ(singles, 26);
}

// The blade on her turns harmless the frame her card is broken off, and swings once more (re-armed)
// when the card moves past its hold.
TEST_F(KitterbyCardObjects, TheBladeFollowsItsCard) {
    for (const bool brokenOff : {true, false}) {
        SCOPED_TRACE(brokenOff ? "broken off" : "moved past its hold");
        Kitterby& f = Start();
        f.SetActionSequence(600, 3);
        f.SpawnObject(850, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
        KitterbyObject* blade = Objects(850, 0).front();
        blade->Update();
        blade->hitResult = 1;
        blade->hitCounter = 0;
        if (brokenOff)
            f.SetAction(kActionStand);
        else
            f.SetActionSequence(600, 4);
        blade->Update();
        EXPECT_EQ(blade->sequenceIndex, 2);
        EXPECT_EQ(blade->hitCounter, brokenOff ? 0 : 1);
    }
}

// The strike out of a guard brakes a slide to a stop; entered without the slide it stands still.
TEST_F(KitterbyCardObjects, TheGuardStrikeBrakesItsSlide) {
    for (const bool sliding : {true, false}) {
        SCOPED_TRACE(sliding ? "sliding" : "standing");
        Kitterby& f = Start();
        f.SetAction(696);
        f.vx = 2.0f;
        f.dashMomentum = sliding ? 1 : 0;
        for (int i = 0; i < 5; ++i)
            f.Update();
        EXPECT_EQ(f.vx, sliding ? 0.0f : 2.0f);
        EXPECT_EQ(f.dashMomentum, 0);
    }
}

// The beam card's new stance marker is made with no parameters: it reads them as zeros.
TEST_F(KitterbyCardObjects, TheBeamCardsStanceMarkerReadsZeros) {
    Kitterby& f = Start();
    f.SetAction(619);
    std::vector<KitterbyObject*> made;
    for (int tick = 0; tick < 300 && made.empty() && f.action == 619; ++tick)
        made = test_support::StepAndCollect<KitterbyObject>(harness, f, 990);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->sequenceIndex, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(made.front()->P(i), 0.0f) << i;
}

// An orb's stages run in order within a frame: the hue orb that has lived 80 frames is spent and
// shrinks on that same frame; the beam's ring that the firing sets spreading spreads that frame.
TEST_F(KitterbyCardObjects, AnOrbOrRingThatChangesStageDoesTheNextStagesWorkAtOnce) {
    Kitterby& f = Start();
    CharacterObjectExBase* orb = f.SpawnObject(857, 300.0f, 300.0f, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(orb, nullptr);
    while (orb->objectCounters[1] < 79)
        orb->Update();
    ASSERT_EQ(orb->objectCounters[0], 1) << "armed";
    orb->Update();
    EXPECT_EQ(orb->objectCounters[0], 2);
    EXPECT_FLOAT_EQ(orb->scaleX, 1.5f * 0.9f);

    f.SetActionSequence(619, 4);
    CharacterObjectExBase* ring = f.SpawnObject(869, 300.0f, 300.0f, 1, 1, 0.0f, 5.0f, 9.0f, 0.2f);
    ASSERT_NE(ring, nullptr);
    ring->Update();
    EXPECT_FLOAT_EQ(ring->objectValues[0], 5.0f + 7.0f) << "its first spread, then the second stage's";
    EXPECT_EQ(ring->colour >> 24, 250u);
}

using KitterbySinkingThrow = KitterbyFixture;

// She starts the card as if its catcher had just caught the opponent in sequence 1.
void Catch(Kitterby& f) {
    f.SetActionSequence(608, 1);
    f.actionCounters[0] = 1;
    f.Update();
}

// Caught, the opponent sinks into the ground without shadow or floor check, takes 29 ticks of
// damage and is thrown out into a fall 20 above the floor, its shadow and floor check back.
TEST_F(KitterbySinkingThrow, TheCaughtOpponentSinksTakesItsTicksAndIsThrownOut) {
    Kitterby& f = Start();
    Catch(f);
    ASSERT_EQ(dummy->action, 100);
    EXPECT_EQ(f.sequenceIndex, 3);
    EXPECT_EQ(f.holdingOpponent, 1);
    EXPECT_EQ(dummy->shadow, 0);
    EXPECT_EQ(dummy->snapToFloor, 0);
    const float floor = dummy->y;
    float lowest = floor;
    for (int frame = 0; frame < 400 && dummy->action == 100; ++frame) {
        lowest = std::min(lowest, dummy->y);
        harness.Step();
    }
    EXPECT_EQ(dummy->action, 71);
    EXPECT_FLOAT_EQ(lowest, floor - 49.0f) << "one unit every 6 frames; the 50th is the throw's frame";
    EXPECT_FLOAT_EQ(dummy->knockbackX, 5.0f);
    EXPECT_EQ(dummy->comboLimit, 100);
    EXPECT_EQ(EffectsOf(8) + EffectsOf(12), 29u);
    EXPECT_EQ(dummy->shadow, 1);
    EXPECT_EQ(dummy->snapToFloor, 1);
    EXPECT_EQ(f.holdingOpponent, 0);
    EXPECT_EQ(f.sequenceIndex, 4);
}

// A throw broken off by a hit on her lets the opponent fall free at once: out of the held pose,
// its floor check and shadow back, and back on the floor.
TEST_F(KitterbySinkingThrow, AThrowBrokenOffFreesTheOpponent) {
    Kitterby& f = Start();
    const float floor = dummy->y;
    Catch(f);
    ASSERT_EQ(dummy->action, 100);
    harness.Step(100);
    ASSERT_LT(dummy->y, floor) << "sunk";
    f.SetAction(60);
    harness.Step();
    EXPECT_NE(dummy->action, 100);
    EXPECT_TRUE(dummy->IsInHurtAction()) << dummy->action;
    EXPECT_EQ(f.holdingOpponent, 0);
    EXPECT_EQ(dummy->shadow, 1);
    EXPECT_EQ(dummy->snapToFloor, 1);
    harness.Step(120);
    EXPECT_NE(dummy->action, 100);
    EXPECT_GE(dummy->y, floor);
}

// The catcher stays armed, fully shown, for as long as she stays in the catching sequence.
TEST_F(KitterbySinkingThrow, TheCatcherStaysArmedThroughTheCatchingSequence) {
    Kitterby& f = Start();
    f.SetActionSequence(608, 1);
    f.SpawnObject(858, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    KitterbyObject* catcher = Objects(858, 0).front();
    for (int frame = 0; frame < 100; ++frame)
        catcher->Update();
    EXPECT_EQ(catcher->colour >> 24, 255u);
    EXPECT_EQ(catcher->hitCounter, 1);
    catcher->hitResult = 1;
    catcher->Update();
    EXPECT_EQ(f.actionCounters[0], 1) << "the catch";
}

// A catcher that hits while she is no longer in sequence 1 catches nothing and turns harmless; a
// card that catches nothing runs out and stands her.
TEST_F(KitterbySinkingThrow, OnlyACatchInTheCatchingSequenceHolds) {
    Kitterby& f = Start();
    f.SetActionSequence(608, 2);
    f.SpawnObject(858, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    KitterbyObject* catcher = Objects(858, 0).front();
    catcher->hitResult = 1;
    catcher->Update();
    EXPECT_EQ(f.actionCounters[0], 0);
    EXPECT_EQ(catcher->hitCounter, 0);
    for (int frame = 0; frame < 100 && f.action == 608; ++frame)
        harness.Step();
    EXPECT_EQ(f.action, kActionStand);
    EXPECT_NE(dummy->action, 100);
}

}  // namespace
}  // namespace kitterby_test
