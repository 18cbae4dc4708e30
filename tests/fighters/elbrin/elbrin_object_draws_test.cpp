// The order of the random draws of Elbrin's objects where his rules name it. A replay and both
// sides of a network match draw alike only while every object draws in that order: an emitter's
// puff draws its sequence, then its height, then its reach; a fragment of a column that bursts
// draws its angle, speed, sequence, height and reach, and then its own start values.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "elbrin_fixture.h"
#include "engine/util/random.h"

namespace elbrin_test {
namespace {

constexpr uint32_t kDrawOrderSeed = 7;

// RandomInt(n) of a reference MT19937 seeded as the shared generator was.
struct ElbrinReferenceDice {
    std::mt19937 generator{kDrawOrderSeed};
    float Roll(uint32_t n) {
        const uint32_t result = static_cast<uint32_t>(generator()) / (0xFFFFFFFFu / n);
        return static_cast<float>(result >= n ? n - 1 : result);
    }
    void Skip(int draws) {
        for (int i = 0; i < draws; ++i)
            generator();
    }
};

struct ElbrinObjectDraws : ElbrinFixture {
    ElbrinObject* Spawn(int16_t action, float x, float y, float p0, float p1, float p2) {
        return static_cast<ElbrinObject*>(elbrin->SpawnObject(action, x, y, 1, 1, p0, p1, p2));
    }
};

TEST_F(ElbrinObjectDraws, AnEmittersPuffDrawsItsSequenceThenItsHeightThenItsReach) {
    Start();
    ElbrinObject* emitter = Spawn(805, 600.0f, 300.0f, 0.0f, 10.0f, 0.0f);
    emitter->sequenceElapsed = 3;  // a puff's frame, not a mote's
    SeedRandom(kDrawOrderSeed);
    emitter->Update();
    ElbrinReferenceDice dice;
    const float sequence = dice.Roll(100) <= 50.0f ? 2.0f : 1.0f;
    const float up = dice.Roll(60);
    const float reach = dice.Roll(60);
    ASSERT_NE(up, reach) << "the seed tells the two orders apart";
    const std::vector<ElbrinObject*> puffs = Objects(805, static_cast<int16_t>(sequence));
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_FLOAT_EQ(puffs[0]->x, 600.0f - 30.0f + reach);
    EXPECT_FLOAT_EQ(puffs[0]->y, 300.0f - 30.0f + up);
}

TEST_F(ElbrinObjectDraws, ABurstingColumnsFragmentsDrawAngleSpeedSequenceHeightAndReach) {
    Start();
    // A short column standing straight up whose time is up.
    ElbrinObject* column = Spawn(851, 600.0f, 0.0f, -90.0f, 5.0f, 5.0f);
    column->sequenceElapsed = 5;
    SeedRandom(kDrawOrderSeed);
    column->Update();
    ASSERT_EQ(column->alive, 0);
    std::vector<ElbrinObject*> fragments;
    for (ElbrinObject* o : Objects(851))
        if (o != column)
            fragments.push_back(o);
    ASSERT_EQ(fragments.size(), 3u);
    ElbrinReferenceDice dice;
    for (ElbrinObject* fragment : fragments) {
        const float angle = -dice.Roll(180);
        const float speed = dice.Roll(10) + 10.0f;
        const int16_t sequence = dice.Roll(100) < 50.0f ? 9 : 8;
        const float up = dice.Roll(100);
        const float reach = dice.Roll(40);
        dice.Skip(4);  // the fragment's own start: its turn, spin, counter and size
        EXPECT_EQ(fragment->Param(0), angle);
        EXPECT_EQ(fragment->Param(1), speed);
        EXPECT_EQ(fragment->sequenceIndex, sequence);
        EXPECT_FLOAT_EQ(fragment->x, column->x + 20.0f - reach);
        EXPECT_FLOAT_EQ(fragment->y, column->y + up);
    }
}

}  // namespace
}  // namespace elbrin_test
