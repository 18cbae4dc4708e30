// Her knock-out pose 99: a player's Morwick gets up into 199 as sequence 2 begins; the
// story-controlled Morwick with a knock-out card (16..19) stays down instead, and once the stone of
// the event has landed the ground shakes harder and harder, eight slabs rise after 300 frames, the
// ground columns go up and, the first at 1000, the battle moves on to her final battle 750 with both
// fighters put in place.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "morwick_fixture.h"

namespace morwick_test {
namespace {

using MorwickKnockOut = MorwickFixture;

constexpr int16_t kKnockOut = 99;

TEST_F(MorwickKnockOut, APlayersMorwickGetsUpUnlessTheRoundIsLost) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "round lost" : "round goes on");
        Morwick& m = Start();
        m.defeated = lost ? 1 : 0;
        m.knockedOut = 1;
        m.SetAction(kKnockOut);
        StepWhile(kKnockOut, 120);
        EXPECT_EQ(m.action, lost ? kKnockOut : 199);
        EXPECT_EQ(m.knockedOut, lost ? 1 : 0);
        EXPECT_EQ(m.readyForNextRound, lost ? 0 : 1);
    }
}

TEST_F(MorwickKnockOut, TheStoryEventRunsFromTheStoneToTheFinalBattle) {
    Morwick& m = Start();
    m.controlMode = 2;
    m.hand.clear();
    m.hand.push_back(HandCard{16, 1, {}});
    m.cardsInHand = 1;
    m.life = 0;
    m.SetAction(kKnockOut);
    harness.Step();
    ASSERT_EQ(m.storyKoStage, 1);
    ASSERT_EQ(Objects(MorwickObject::kFallingStone).size(), 1u);

    // Down in sequence 4, it waits for the stone to land.
    ASSERT_TRUE(StepUntilSequence(4, 200));
    for (int frame = 0; frame < 400 && m.storyKoStage != 2; ++frame)
        harness.Step();
    ASSERT_EQ(m.storyKoStage, 2) << "the stone landed";
    EXPECT_EQ(m.sequenceIndex, 4);

    // The quake grows at 60, 180 and 280 counts; the slabs rise at 300.
    struct Mark {
        int16_t count;
        int16_t strength;
    };
    for (const Mark mark : {Mark{60, 1}, Mark{180, 2}, Mark{280, 3}}) {
        while (m.actionCounters[0] < mark.count)
            harness.Step();
        EXPECT_EQ(m.actionCounters[1], mark.strength) << mark.count;
    }
    // The slabs are looked at as the fighters' pass spawns them (their own frames come with the
    // slabs' code).
    std::vector<float> slabs;
    harness.afterFighterUpdates = [&] {
        if (slabs.empty())
            for (const MorwickObject* slab : Objects(962))
                slabs.push_back(slab->x);
    };
    ASSERT_TRUE(StepUntilSequence(5, 40));
    harness.afterFighterUpdates = nullptr;
    ASSERT_EQ(slabs.size(), 8u);
    for (size_t i = 0; i < slabs.size(); ++i)
        EXPECT_FLOAT_EQ(slabs[i], 80.0f + 160.0f * static_cast<float>(i));

    // The columns go up by 40 a frame; the first at 1000 moves the battle on.
    for (int frame = 0; frame < 40 && m.action == kKnockOut; ++frame)
        harness.Step();
    EXPECT_EQ(m.action, 750);
    EXPECT_EQ(m.groundShift[0], 1000.0f);
    EXPECT_EQ(m.groundShift[1], 960.0f) << "the rest keep their values that frame";
    EXPECT_EQ(m.x, 800.0f);
    EXPECT_EQ(m.direction, -1);
    EXPECT_EQ(dummy->x, 480.0f);
    EXPECT_EQ(dummy->direction, 1);
}

}  // namespace
}  // namespace morwick_test
