// Gessamy's objects frame by frame: which of them step their animation on the frame they change
// state, the joined gap striking from the frame it opens, and the four-way runner's debris drawing
// its angle before its speed.
#include <gtest/gtest.h>

#include "engine/util/random.h"
#include "gessamy_fixture.h"

namespace gessamy_test {
namespace {

struct GessamyObjects : GessamyFixture {
    GessamyObject* Spawn(int16_t action, float p0, float p1, float p2) {
        return static_cast<GessamyObject*>(gessamy->SpawnObject(action, 600.0f, 100.0f, 1, 1, p0, p1, p2));
    }
};

// A frame that changes an object's state steps its animation, or not, as the object's row says:
// the whirl let go by her spin waits a frame, a ray closed by her defeat does nothing more, the
// disc whose card is over goes on into its fade and steps it.
TEST_F(GessamyObjects, AnObjectStepsOnTheFrameItChangesStateOnlyWhereItsRowSays) {
    struct Case {
        const char* what;
        int16_t ownerAction;
        int16_t ownerSequence;
        int32_t ownerLife;
        int16_t object;
        float p2;
        int16_t sequenceAfter;
        int32_t elapsedAfter;
    };
    const Case cases[] = {
        {"815 let go by 520", 520, 2, 1000, 815, 1.0f, 1, 0},
        {"940 opening, she is beaten", 0, 0, 0, 940, 1.0f, 1, 0},
        {"850 after her card", 0, 0, 1000, 850, 0.0f, 1, 1},
        {"821 end, no pair left", 0, 0, 1000, 821, 0.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gessamy& g = Start();
        g.SetAction(c.ownerAction);
        g.SetSequence(c.ownerSequence);
        GessamyObject* o = Spawn(c.object, 0.0f, 0.0f, c.p2);
        ASSERT_NE(o, nullptr);
        g.life = c.ownerLife;
        o->Update();
        EXPECT_EQ(o->sequenceIndex, c.sequenceAfter);
        EXPECT_EQ(o->sequenceElapsed, c.elapsedAfter);
    }
}

// The joined gap strikes, throws debris and a ring from the frame it comes fully open.
TEST_F(GessamyObjects, TheJoinedGapThrowsFromTheFrameItOpens) {
    Gessamy& g = Start();
    g.pairCount = 2;
    GessamyObject* gap = Spawn(821, 0.0f, 0.0f, 2.0f);
    ASSERT_NE(gap, nullptr);
    for (int i = 0; i < 30 && gap->objectValues[0] != 1.0f; ++i)
        gap->Update();
    ASSERT_EQ(gap->objectValues[0], 1.0f);
    EXPECT_EQ(gap->hitCounter, 10);
    EXPECT_EQ(Objects(821, 5).size(), 1u) << "debris";
    EXPECT_EQ(Objects(821, 6).size(), 1u) << "a ring";
}

// The joined gap whose hits are spent closes, and nothing more happens in that frame: it does not
// step into its closing sequence until the next.
TEST_F(GessamyObjects, TheJoinedGapClosesWithoutAStep) {
    Gessamy& g = Start();
    g.pairCount = 2;
    GessamyObject* gap = Spawn(821, 0.0f, 0.0f, 2.0f);
    ASSERT_NE(gap, nullptr);
    for (int i = 0; i < 30 && gap->objectValues[0] != 1.0f; ++i)
        gap->Update();
    ASSERT_EQ(gap->objectValues[0], 1.0f);
    gap->hitCounter = 0;
    gap->Update();
    EXPECT_EQ(g.pairCount, 0);
    EXPECT_EQ(gap->sequenceIndex, 3);
    EXPECT_EQ(gap->sequenceElapsed, 0);
    EXPECT_EQ(gap->frameTimer, 0);
}

// Each piece of debris a four-way runner throws draws its angle, then its speed.
TEST_F(GessamyObjects, TheRunnersDebrisDrawsItsAngleBeforeItsSpeed) {
    Start();
    GessamyObject* runner = Spawn(855, 0.0f, 10.0f, 0.0f);
    ASSERT_NE(runner, nullptr);
    SeedRandom(31);
    runner->Update();
    ASSERT_EQ(Objects(855, 1).size(), 1u);
    GessamyObject* debris = Objects(855, 1).front();
    SeedRandom(31);
    const auto angle = static_cast<float>(RandomInt(360));
    const float speed = static_cast<float>(RandomInt(30)) * 0.1f + 2.0f;
    EXPECT_FLOAT_EQ(debris->P(0), angle);
    EXPECT_FLOAT_EQ(debris->P(1), speed);
}

}  // namespace
}  // namespace gessamy_test
