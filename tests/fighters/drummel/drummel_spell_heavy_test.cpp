// Drummel's spell cards of circling and heavy orbs: each, played from the hand, declares itself,
// costs no spirit and hurts the opponent; the orbiters' growth and re-arming, the lobbed orb's
// throw angle and shadow, the suction orb's cards and its release, the gravity well's pull.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drummel_fixture.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace drummel_test {
namespace {

using DrummelHeavyOrbCards = test_support::FighterMatchArena<Drummel>;

// The suction orb spends the hand's second card for a size more after 60 frames.
TEST_F(DrummelHeavyOrbCards, EachHeavyOrbCardDeclaresAndHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;
        int8_t cardsLeft;
    };
    const Case cases[] = {{204, 604, 270.0f, 0.0f, 1},   {205, 605, 300.0f, 0.0f, 1}, {205, 655, 300.0f, 150.0f, 1},
                          {206, 606, 250.0f, 0.0f, 0},   {212, 612, 300.0f, 0.0f, 1}, {212, 662, 300.0f, 150.0f, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Drummel& d = Side(0);
        d.x = 450.0f;
        Side(1).x = 450.0f + k.distance;
        if (k.height > 0.0f) {
            d.y = k.height;
            d.SetAction(kActionFall);
            harness->Tick();
        }
        const int16_t spirit = d.spirit;
        test_support::PressCardButton(d, {k.card, 213});
        ASSERT_EQ(d.action, k.action);
        EXPECT_EQ(d.cardsInHand, 2) << "spent only as it is declared";
        EXPECT_TRUE(HurtWithin(600));
        for (int i = 0; i < 200 && d.action == k.action; ++i)
            harness->Tick();
        EXPECT_EQ(d.cardsInHand, k.cardsLeft);
        EXPECT_GE(d.spirit, spirit) << "no spirit paid";
    }
}

struct DrummelHeavyOrbs : DrummelFixture {
    void SetUp() override {
        DrummelFixture::SetUp();
        Start();
        Play({});
        dummy->x = 1200.0f;
    }
    DrummelObject* Spawn(int16_t action, float atX, float atY, float p0, float p1, float p2) {
        return static_cast<DrummelObject*>(drummel->SpawnObject(action, atX, atY, 1, 1, p0, p1, p2));
    }
};

// An orb grows to full size and 99 hits on its 10th frame; after a hit it waits 15 frames, and then
// the forward orbs (0) have one hit, the backward ones (5) the rest of their 99.
TEST_F(DrummelHeavyOrbs, TheOrbitersArmOnTheirTenthFrameAndReArmAfterAHit) {
    Drummel& d = *drummel;
    d.SetAction(604);
    ASSERT_TRUE(StepUntilSequence(1, 100));
    for (const int16_t sequence : {int16_t{0}, int16_t{5}}) {
        SCOPED_TRACE(sequence);
        DrummelObject* orb = Objects(854, sequence).front();
        EXPECT_EQ(orb->hitCounter, 0);
        for (int frame = 1; frame <= 9; ++frame)
            orb->Update();
        EXPECT_EQ(orb->hitCounter, 0) << "not yet grown";
        orb->Update();
        EXPECT_EQ(orb->hitCounter, 99);
        orb->hitResult = 1;
        orb->hitCounter = 98;
        for (int frame = 1; frame <= 14; ++frame)
            orb->Update();
        EXPECT_EQ(orb->hitResult, 1);
        orb->Update();
        EXPECT_EQ(orb->hitResult, 0) << "re-armed 15 frames after the hit";
        EXPECT_EQ(orb->hitCounter, sequence == 0 ? 1 : 98);
    }
}

// The shadow under an orb 554.6 up has alpha 1; from 555 none and scale 0; at 300 and below 255 and
// scale 4 (never larger than its orb).
TEST_F(DrummelHeavyOrbs, TheLobbedOrbsShadowDarkensBelow555) {
    DrummelObject* orb = Spawn(855, 400.0f, 300.0f, 0.0f, 0.0f, 0.0f);
    orb->scaleX = orb->scaleY = 5.0f;
    auto* shadow = static_cast<DrummelObject*>(orb->CreateChild(855, 400.0f, 0.0f, 255, 0.0f, 1.0f, 5.0f));
    ASSERT_NE(shadow, nullptr);
    const struct {
        float height;
        int32_t alpha;
        float scale;
    } rows[] = {{554.6f, 1, 0.0f}, {555.0f, 0, 0.0f}, {300.0f, 255, 4.0f}, {100.0f, 255, 4.0f}};
    for (const auto& row : rows) {
        orb->y = row.height;
        shadow->RunOrbShadow();
        EXPECT_EQ(shared_objects::Alpha(*shadow), row.alpha) << row.height;
        if (row.alpha != 1)
            EXPECT_FLOAT_EQ(shadow->scaleX, row.scale) << row.height;
    }
}

// Thrown at an opponent high above, the orb still leaves at least 30 degrees down; at one beside it
// on the floor, at most 75.
TEST_F(DrummelHeavyOrbs, TheLobbedOrbsThrowAngleIsHeldBetween30And75) {
    for (const bool above : {true, false}) {
        SCOPED_TRACE(above ? "opponent above" : "opponent below, close");
        Drummel& d = Start();
        Play({});
        d.SetAction(605);
        ASSERT_TRUE(StepUntilSequence(2, 100));
        DrummelObject* orb = Objects(855, 0).front();
        dummy->x = above ? 1200.0f : d.x + 20.0f;
        for (int i = 0; i < 300 && orb->objectCounters[0] == 0; ++i) {
            if (above) {
                dummy->y = 600.0f;
                dummy->vy = 0.0f;
            }
            harness.Step();
        }
        ASSERT_EQ(orb->objectCounters[0], 1) << "thrown";
        EXPECT_FLOAT_EQ(orb->params[0], above ? 30.0f : 75.0f);
    }
}

// With an empty hand the orb lets go after 60 frames of waiting and sends the card on to its end.
TEST_F(DrummelHeavyOrbs, TheSuctionOrbLetsGoWithoutCardsAndEndsTheCard) {
    Drummel& d = *drummel;
    d.hand.clear();
    d.cardsInHand = 0;
    d.SetAction(606);
    ASSERT_TRUE(StepUntilSequence(3, 100));
    DrummelObject* orb = Objects(856, 0).front();
    int frames = 0;
    while (d.sequenceIndex == 3 && frames < 200) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(d.sequenceIndex, 4);
    EXPECT_EQ(orb->objectCounters[0], 2) << "released";
    EXPECT_EQ(orb->objectCounters[1], 0) << "no card, no size";
    EXPECT_EQ(orb->objectCounters[2], 60) << "after 60 frames of waiting";
}

// The well pulls the opponent by a fiftieth of the distance, at most 7 a frame; its ring shots that
// start below the floor burst at once.
TEST_F(DrummelHeavyOrbs, TheGravityWellsPullIsCappedAt7) {
    Drummel& d = *drummel;
    DrummelObject* well = Spawn(862, 640.0f, 200.0f, -90.0f, 0.5f, 0.0f);
    const struct {
        float opponentX;
        float pull;
    } rows[] = {{740.0f, 2.0f}, {1100.0f, 7.0f}};
    for (const auto& row : rows) {
        dummy->x = row.opponentX;
        dummy->direction = -1;
        well->x = 640.0f;
        well->Update();
        EXPECT_FLOAT_EQ(std::abs(d.pushOpponentX), row.pull) << row.opponentX;
    }
    DrummelObject* shot = Spawn(862, 300.0f, -20.0f, 0.0f, 6.0f, 8.0f);
    shot->Update();
    EXPECT_EQ(shot->sequenceIndex, 9) << "burst below the floor";
}

}  // namespace
}  // namespace drummel_test
