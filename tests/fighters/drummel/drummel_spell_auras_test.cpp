// Drummel's spell cards that leave an aura on him: each, played from the hand, is spent once and its
// aura hurts the opponent; the dash aura's waking and its end, the overdrive aura's sleep and shock
// waves, the heat that throws him into the card's finish.
#include <gtest/gtest.h>

#include <vector>

#include "drummel_fixture.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace drummel_test {
namespace {

using DrummelAuraCards = test_support::FighterMatchArena<Drummel>;

// Plays the card from the hand and waits until the card's action is over.
void UseAuraCard(DrummelAuraCards& arena, Drummel& d, int16_t card, int16_t action) {
    test_support::PressCardButton(d, {card, 215});
    ASSERT_EQ(d.action, action);
    for (int i = 0; i < 300 && d.action == action; ++i)
        arena.harness->Tick();
    EXPECT_EQ(d.cardsInHand, 1) << "spent once";
}

// After the card, his dash strikes the opponent through the aura.
TEST_F(DrummelAuraCards, TheDashAuraTurnsHisDashIntoAnAttack) {
    Begin();
    Drummel& d = Side(0);
    d.x = 300.0f;
    Side(1).x = 700.0f;
    UseAuraCard(*this, d, 211, 611);
    EXPECT_TRUE(HurtWithin(120, [&] {
        if (d.action != 200)
            d.SetAction(200);
    }));
}

// While the overdrive runs he cannot guard, and the aura's shock wave hurts the opponent standing
// beside him.
TEST_F(DrummelAuraCards, TheOverdrivesShockWaveHurtsTheOpponent) {
    Begin();
    Drummel& d = Side(0);
    d.x = 450.0f;
    Side(1).x = 550.0f;
    UseAuraCard(*this, d, 216, 616);
    EXPECT_GT(d.overdriveFrames, 500);
    EXPECT_TRUE(HurtWithin(200));
}

// The heat card ends after its declaration; 600 frames later the aura throws him into the card's
// finish, which hurts the opponent.
TEST_F(DrummelAuraCards, TheHeatThrowsHimIntoTheFinishThatHurtsTheOpponent) {
    Begin();
    Drummel& d = Side(0);
    d.x = 450.0f;
    Side(1).x = 600.0f;
    UseAuraCard(*this, d, 214, 614);
    EXPECT_NE(d.action, 614) << "the first use ends as its sequence 1 begins";
    int frames = 0;
    while (d.action != 614 && frames < 1400) {
        harness->Tick();
        ++frames;
    }
    ASSERT_EQ(d.action, 614);
    EXPECT_EQ(d.sequenceIndex, 1);
    EXPECT_GT(d.heatGlow, 250);
    EXPECT_TRUE(HurtWithin(400));
}

struct DrummelAuras : DrummelFixture {
    void SetUp() override {
        DrummelFixture::SetUp();
        Start();
        Play({});
        dummy->x = 1200.0f;
    }
    DrummelObject* Spawn(int16_t action, float p2) {
        return static_cast<DrummelObject*>(
            drummel->SpawnObject(action, drummel->x, drummel->y + 150.0f, 1, DrummelObject::kLayerBehind, 0.0f, 25.0f,
                                 p2));
    }
};

// A dash wakes the aura into its attacking form; one started while the aura fades does not; in the
// middle of a dash the aura ends in the frame its count reaches 600.
TEST_F(DrummelAuras, TheDashAuraWakesOnADashUnlessFadingAndEndsAt600Frames) {
    Drummel& d = *drummel;
    DrummelObject* aura = Spawn(861, 0.0f);
    aura->Update();
    EXPECT_EQ(aura->sequenceIndex, 0);
    d.SetAction(200);
    aura->Update();
    EXPECT_EQ(aura->sequenceIndex, 1);
    aura->objectCounters[2] = 598;
    aura->Update();
    EXPECT_EQ(aura->sequenceIndex, 1);
    aura->Update();
    EXPECT_EQ(aura->sequenceIndex, 0);
    EXPECT_EQ(aura->objectCounters[0], 1) << "ending";
    EXPECT_EQ(aura->hitCounter, 0);
    aura->Update();
    EXPECT_EQ(aura->sequenceIndex, 0) << "a dash does not wake a fading aura";
}

// Asleep, the overdrive aura counts the frames he is neither hurt nor guarding (a guard pauses the
// count, it does not reset it); awake, it sends its shock wave and fourteen shots 15 frames later;
// hurt, it sleeps again.
TEST_F(DrummelAuras, TheOverdriveAuraWakesAfter45CalmFramesAndSendsItsShockWave) {
    Drummel& d = *drummel;
    d.overdriveFrames = 600;
    DrummelObject* aura = Spawn(866, 0.0f);
    for (int frame = 0; frame < 30; ++frame)
        aura->Update();
    d.SetAction(150);
    for (int frame = 0; frame < 20; ++frame)
        aura->Update();
    EXPECT_EQ(aura->objectCounters[4], 30) << "the guard pauses the count";
    d.SetAction(0);
    for (int frame = 0; frame < 15 && aura->sequenceIndex == 0; ++frame)
        aura->Update();
    ASSERT_EQ(aura->sequenceIndex, 1);
    EXPECT_EQ(aura->hitCounter, 0) << "the aura itself never hits";
    for (int frame = 0; frame < 15; ++frame)
        aura->Update();
    ASSERT_EQ(Objects(866, 9).size(), 1u);
    EXPECT_EQ(Objects(866, 9).front()->hitCounter, 11);
    EXPECT_EQ(Objects(866, 8).size(), 14u);
    d.SetAction(50);
    aura->Update();
    EXPECT_EQ(aura->sequenceIndex, 0);
    EXPECT_EQ(aura->objectCounters[4], 0);
}

// The heat rises by one for every two frames he is not hurt; a knock-out clears it at once.
TEST_F(DrummelAuras, TheHeatRisesEveryOtherCalmFrameAndAKnockOutClearsIt) {
    Drummel& d = *drummel;
    DrummelObject* aura =
        static_cast<DrummelObject*>(d.SpawnObject(864, d.x, d.y + 100.0f, 1, DrummelObject::kLayerBehind, 0.0f, 0.0f, 4.0f));
    for (int frame = 0; frame < 10; ++frame)
        aura->Update();
    EXPECT_EQ(d.heatGlow, 5);
    d.SetAction(50);
    for (int frame = 0; frame < 10; ++frame)
        aura->Update();
    EXPECT_EQ(d.heatGlow, 5) << "not while hurt";
    dummy->life = 0;
    aura->Update();
    EXPECT_EQ(d.heatGlow, 0);
    EXPECT_EQ(aura->alive, 0);
}

}  // namespace
}  // namespace drummel_test
