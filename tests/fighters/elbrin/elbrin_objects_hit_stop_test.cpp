// Elbrin's objects that pause with him: the sparks and glows of his normals and skills, the column
// of his leap and the pieces on him in his 607 keep their place in their animation while he is in
// hit-stop; the marker of 408 counts only his free frames; the pushed ball neither rolls nor grows.
#include <gtest/gtest.h>

#include "elbrin_fixture.h"
#include "support/owner_hit_stop.h"

namespace elbrin_test {
namespace {

using ElbrinPausedObjects = ElbrinFixture;

TEST_F(ElbrinPausedObjects, HisEffectsPauseWithHisHitStop) {
    struct Case {
        const char* name;
        int16_t move;
        int16_t moveSequence;
        int16_t object;
        float p0;
        float p1;
        float sequence;
    };
    const Case cases[] = {
        {"848 on him in 322", 322, 0, 848, 0.0f, 0.0f, 0.0f},
        {"the marker 848 of 408", 408, 0, 848, 30.0f, 2.0f, 1.0f},
        {"the trail marker 848 of 304", 304, 1, 848, 0.0f, 0.0f, 7.0f},
        {"the hand glow 849 of 520", 520, 1, 849, 0.0f, 0.0f, 1.0f},
        {"the hitting glow 849 of 525", 525, 1, 849, 0.0f, 0.0f, 3.0f},
        {"the column 827 of the leap's landing", 570, 2, 827, 0.0f, 0.0f, 0.0f},
        {"a follower 827 of the leap's landing", 570, 2, 827, 0.0f, 0.0f, 9.0f},
        {"a piece 857 on him in 607's sequence 2", 607, 2, 857, 0.0f, 0.0f, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Elbrin& e = Start();
        e.SetAction(c.move);
        e.SetSequence(c.moveSequence);
        auto* o = static_cast<ElbrinObject*>(e.SpawnObject(c.object, e.x, e.y, e.direction, 1, c.p0, c.p1, c.sequence));
        ASSERT_NE(o, nullptr);
        owner_hit_stop::ExpectPausesWithOwner(e, *o, [this] { harness.Step(); });
    }
}

// The marker of 408 lives 10 of his free frames: frames of his hit-stop do not count.
TEST_F(ElbrinPausedObjects, TheMarkerOf408LivesTenOfHisFreeFrames) {
    for (const int held : {0, 1, 5}) {
        SCOPED_TRACE(held);
        Elbrin& e = Start();
        e.SetAction(408);
        auto* marker = static_cast<ElbrinObject*>(e.SpawnObject(848, e.x, e.y, e.direction, 1, 30.0f, 2.0f, 1.0f));
        ASSERT_NE(marker, nullptr);
        int free = 0;
        for (int frame = 0; frame < 30 && marker->alive != 0; ++frame) {
            const bool inHitStop = free == 4 && frame < 4 + held;
            if (inHitStop)
                e.hitStop = 1;
            else
                ++free;
            harness.Step();
        }
        EXPECT_EQ(marker->alive, 0);
        EXPECT_EQ(free, 10);
    }
}

// The ball pushed ahead of him in 520 rolls with his speed and grows while he moves forward, but
// neither while he is in hit-stop.
TEST_F(ElbrinPausedObjects, ThePushedBallNeitherRollsNorGrowsInHisHitStop) {
    Elbrin& e = Start();
    e.SetAction(520);
    auto* ball = static_cast<ElbrinObject*>(e.SpawnObject(815, e.x, e.y, e.direction, 1, 0.0f, 0.0f, 5.0f));
    ASSERT_NE(ball, nullptr);
    harness.afterFighterUpdates = [&e] { e.vx = 5.0f; };
    float scale = ball->scaleX;
    float turn = ball->rotationZ;
    harness.Step();
    ASSERT_NE(ball->alive, 0);
    EXPECT_FLOAT_EQ(ball->scaleX, scale + 0.02f) << "a free frame";
    EXPECT_NE(ball->rotationZ, turn) << "a free frame";
    scale = ball->scaleX;
    turn = ball->rotationZ;
    e.hitStop = 1;
    harness.Step();
    ASSERT_NE(ball->alive, 0);
    EXPECT_FLOAT_EQ(ball->scaleX, scale) << "a frame of his hit-stop";
    EXPECT_FLOAT_EQ(ball->rotationZ, turn) << "a frame of his hit-stop";
    harness.afterFighterUpdates = nullptr;
}

}  // namespace
}  // namespace elbrin_test
