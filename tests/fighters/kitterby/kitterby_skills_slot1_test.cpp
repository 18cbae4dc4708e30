// Kitterby's second move slot frame by frame: the aura started from her first stance goes on from
// its flash, the spins' price and strike-proof start, the ring of orbs by card 109's level, and the
// aura waiting out her hit-stop.
#include <gtest/gtest.h>

#include <cmath>

#include "kitterby_fixture.h"

namespace kitterby_test {
namespace {

using KitterbySecondSlot = KitterbyFixture;

// From her first stance the aura starts at sequence 6: running past its end it goes on from
// sequence 2 (its flash and aura), and it ends when sequence 6 comes round again.
TEST_F(KitterbySecondSlot, TheAuraStartedLateGoesOnFromItsFlash) {
    Kitterby& f = Start();
    f.spirit = 1000;
    f.SetActionSequence(520, 6);
    ASSERT_TRUE(StepUntilSequence(2, 60));
    EXPECT_EQ(f.action, 520);
    ASSERT_TRUE(StepUntilSequence(3, 60));
    EXPECT_EQ(Objects(815).size(), 2u) << "the flash at her hand and the aura";
    EXPECT_EQ(f.spirit, 800);
    int frames = 0;
    while (f.action == 520 && frames++ < 200)
        harness.Step();
    EXPECT_EQ(f.action, kActionStand);
    EXPECT_EQ(f.sequenceIndex, 0);
}

// An aura whose floor is gone drops into the fall and still runs the rest of its frame (the card's
// index set again).
TEST_F(KitterbySecondSlot, TheAuraThatLosesItsFloorRunsItsFrameOn) {
    Kitterby& f = Start();
    f.spirit = 1000;
    f.SetAction(520);
    f.y = 100.0f;
    f.skillIndex = 7;
    f.Update();
    EXPECT_EQ(f.action, kActionFall);
    EXPECT_EQ(f.skillIndex, 1);
}

// 525 and 526 (not the hanging 527) are proof against strikes until the spin starts at card 105's
// level 3; the spins pay on frame 1, except 528 which is free.
TEST_F(KitterbySecondSlot, TheSpinsPriceAndStrikeProofStart) {
    struct Row {
        int16_t action;
        int8_t level;
        bool strikeProof;
        int16_t spiritAfter;
    };
    for (const Row r : {Row{525, 3, true, 800}, Row{526, 4, true, 800}, Row{525, 2, false, 800},
                        Row{527, 4, false, 800}, Row{528, 4, false, 1000}}) {
        SCOPED_TRACE(testing::Message() << r.action << " at level " << int{r.level});
        Kitterby& f = Start();
        f.spirit = 1000;
        Learn(f, 5, r.level);
        f.y = r.action >= 527 ? 150.0f : f.y;
        f.SetAction(r.action);
        harness.Step();
        EXPECT_EQ(f.strikeInvulnerable != 0, r.strikeProof);
        ASSERT_TRUE(StepUntilSequence(1, 30));
        EXPECT_EQ(f.strikeInvulnerable, 0) << "the spin has started";
        EXPECT_EQ(f.spirit, r.spiritAfter);
        EXPECT_EQ(Objects(816).size(), 1u) << "the blade";
    }
}

// The ring of orbs: four at card 109's level 1, six at 2 or 3, eight at 4, on a circle of 100
// about her hand, each aimed along its own angle negated.
TEST_F(KitterbySecondSlot, TheRingOfOrbsGrowsWithTheCardsLevel) {
    for (const auto& [level, orbs] : {std::pair{1, 4u}, std::pair{2, 6u}, std::pair{3, 6u}, std::pair{4, 8u}}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Kitterby& f = Start();
        f.spirit = 1000;
        Learn(f, 9, level);
        f.y = 200.0f;
        f.SetAction(532);
        ASSERT_TRUE(StepUntilSequence(1, 30));
        const auto charging = Objects(817, 0);
        EXPECT_EQ(charging.size(), orbs);
        EXPECT_EQ(Objects(817, 1).size(), orbs) << "each with its colour ring";
        for (const KitterbyObject* orb : charging) {
            const float handX = f.x + static_cast<float>(f.FramePointX(kFrameSpawnPoint));
            const float handY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
            EXPECT_NEAR(std::hypot(orb->x - handX, orb->y - handY), 100.0f, 16.0f) << "one frame of flight at most";
        }
        EXPECT_EQ(f.hitResult, 1) << "the throw counts as a hit";
    }
}

// The aura stands still in its animation while her hit-stop lasts.
TEST_F(KitterbySecondSlot, TheAuraWaitsOutHerHitStop) {
    Kitterby& f = Start();
    f.spirit = 1000;
    f.SetAction(520);
    ASSERT_TRUE(StepUntilSequence(3, 60));
    KitterbyObject* aura = nullptr;
    for (KitterbyObject* o : Objects(815))
        if (o->sequenceIndex != 12)
            aura = o;
    ASSERT_NE(aura, nullptr);
    f.hitStop = 10;
    const int32_t elapsed = aura->sequenceElapsed;
    const int16_t sequence = aura->sequenceIndex;
    aura->Update();
    EXPECT_EQ(aura->sequenceElapsed, elapsed);
    f.hitStop = 0;
    aura->Update();
    EXPECT_TRUE(aura->sequenceElapsed != elapsed || aura->sequenceIndex != sequence);
}

// Her hit-stop holds the aura's animation step, not the entered test after it: the aura made
// straight into its group's first sequence (3) as the move reaches its sequence 3 stands at that
// sequence's start when an opponent's hold, begun in its update after hers, puts her in hit-stop in
// that frame, and ends there. One made in a free frame stays around her.
TEST_F(KitterbySecondSlot, AnAuraFirstSteppedInHerHitStopEndsAtOnce) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held in the aura's first frame" : "free");
        Kitterby& f = Start();
        dummy->x = 1200.0f;
        f.spirit = 1000;
        bool holdDone = false;
        harness.afterFighterUpdates = [this, &f, &holdDone, held] {
            if (held && !holdDone && !Objects(815, 3).empty()) {
                f.hitStop = 2;
                holdDone = true;
            }
        };
        f.SetAction(520);
        ASSERT_TRUE(StepUntilSequence(3, 60));
        EXPECT_EQ(Objects(815, 3).empty(), held);
        harness.afterFighterUpdates = nullptr;
    }
}

// The aura and the blade carry her hits, so their damage grows with the card of their own move
// (101 and 105) as her frames' does, and not with card 108's.
TEST_F(KitterbySecondSlot, TheAuraAndTheBladeScaleByTheirOwnCard) {
    struct Row {
        int16_t action;
        int16_t object;
        int card;
    };
    for (const Row r : {Row{520, 815, 1}, Row{525, 816, 5}}) {
        SCOPED_TRACE(r.action);
        float scale[2] = {};
        for (const int level : {0, 4}) {
            Kitterby& f = Start();
            f.spirit = 1000;
            Learn(f, r.card, level);
            Learn(f, 8, 4 - level);
            f.SetAction(r.action);
            int frames = 0;
            while (Objects(r.object).empty() && frames++ < 60)
                harness.Step();
            ASSERT_FALSE(Objects(r.object).empty());
            scale[level / 4] = Objects(r.object).back()->GetDamageScale();
        }
        EXPECT_GT(scale[1], scale[0]);
    }
}

}  // namespace
}  // namespace kitterby_test
