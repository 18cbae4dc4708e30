// The objects of Quessa's story actions, spawned by hand beside her and updated one frame at a
// time.
#include <gtest/gtest.h>

#include "quessa_object_fixture.h"

namespace quessa_test {
namespace {

using QuessaStoryObjects = QuessaObjects;

// The aimed beam of 733 strikes on after her sequence 6 (that stop only sends its flares away) and
// runs its last frame whole, its spark included, on the frame she leaves the move.
TEST_F(QuessaStoryObjects, TheAimedBeamStrikesUntilSheLeavesHerMove) {
    Quessa& q = Start();
    q.action = 733;
    q.sequenceIndex = 6;
    q.rotationZ = 60.0f;
    QuessaObject* beam = Spawn(920, 400.0f, 300.0f, {60.0f, 0.0f, 12.0f, 1.0f});
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->sequenceIndex, 12);
    beam->Update();
    beam->Update();
    EXPECT_EQ(beam->objectCounters[0], 1) << "stopped";
    EXPECT_EQ(beam->hitCounter, 99) << "and still striking";
    EXPECT_FLOAT_EQ(beam->objectValues[1], 3.0f) << "growing by 0, then 3";
    const size_t sparks = CountIn(920, 1);
    q.action = 0;
    beam->Update();  // an even frame of its sequence: a spark
    EXPECT_EQ(beam->alive, 0);
    EXPECT_EQ(CountIn(920, 1), sparks + 1);
}

}  // namespace
}  // namespace quessa_test
