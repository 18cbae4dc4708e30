// Gessamy knocked about and relocated: her follower comes out as a flight's second sequence
// begins, one at a time, and goes (letting her bring out a new one) when she is back on her feet;
// her back dash against a wall takes her through it and back in from beyond the other wall; and as
// a story opponent her in-place relocation can enter the story instead of coming out of her gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "gessamy_fixture.h"

namespace gessamy_test {
namespace {

using GessamyKnockedAbout = GessamyFixture;

TEST_F(GessamyKnockedAbout, OneFollowerStaysWithHerWhileSheIsKnockedAbout) {
    for (const int16_t launch : {71, 73, 74, 145}) {
        SCOPED_TRACE(launch);
        Gessamy& g = Start();
        size_t most = 0;
        bool seen = false;
        for (int twice = 0; twice < 2; ++twice) {
            g.knockbackX = 6.0f;
            g.knockbackY = 12.0f;
            g.y = 150.0f;
            g.SetAction(launch);
            for (int i = 0; i < 240 && g.action != kActionStand; ++i) {
                harness.Step();
                most = std::max(most, Objects(999).size());
                seen = seen || !Objects(999).empty();
                EXPECT_EQ(g.followerAlive, Objects(999).empty() ? 0 : 1) << "frame " << i;
            }
        }
        EXPECT_TRUE(seen);
        EXPECT_LE(most, 1u);
        g.SetAction(kActionStand);
        harness.Step(2);
        EXPECT_TRUE(Objects(999).empty());
        EXPECT_EQ(g.followerAlive, 0);
    }
}

// The bounce brings the follower out at once, in front of her.
TEST_F(GessamyKnockedAbout, TheBounceBringsOutTheFollowerAtItsStart) {
    Gessamy& g = Start();
    g.SetAction(89);
    ASSERT_EQ(Objects(999).size(), 1u);
    EXPECT_EQ(Objects(999).front()->layer, 1);
    EXPECT_EQ(g.followerAlive, 1);
}

// With the wall right behind her the back dash takes her into it, and a carrier brings her back in
// from beyond the other wall, facing its way.
TEST_F(GessamyKnockedAbout, TheBackDashAgainstAWallComesOutBeyondTheOtherOne) {
    Gessamy& g = Start();
    g.x = 40.0f;
    g.SetAction(201);
    g.SetSequence(4);
    bool carried = false;
    for (int i = 0; i < 400 && g.action == 201; ++i) {
        harness.Step();
        for (GessamyObject* o : Objects(849))
            carried = carried || o->sequenceIndex == 1;
    }
    EXPECT_TRUE(carried);
    EXPECT_EQ(g.action, kActionStand);
    EXPECT_GT(g.x, 1000.0f);
    EXPECT_EQ(g.direction, -1);
}

// A story Gessamy whose head card is one of the story cards 16..19 leaves the in-place relocation
// at its frame 10 for the story entrance 750 in the middle of the stage, unseen; any other comes
// out of her gate.
TEST_F(GessamyKnockedAbout, TheStoryRelocationEntersTheStoryWithCards16To19) {
    for (const int16_t card : {int16_t{16}, int16_t{19}, int16_t{20}}) {
        SCOPED_TRACE(card);
        Gessamy& g = Start();
        g.controlMode = 2;
        HandCard held;
        held.id = card;
        held.cost = 1;
        g.hand.push_back(held);
        g.cardsInHand = 1;
        g.SetAction(199);
        for (int i = 0; i < 60 && g.action == 199 && g.frameIndex < 10; ++i)
            harness.Step();
        const bool story = card <= 19;
        EXPECT_EQ(g.action, story ? 750 : 199);
        if (story) {
            EXPECT_FLOAT_EQ(g.x, 640.0f);
            EXPECT_EQ(g.colour >> 24, 0u);
        }
    }
}

}  // namespace
}  // namespace gessamy_test
