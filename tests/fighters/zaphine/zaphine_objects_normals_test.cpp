// The objects of Zaphine's normals: the bullets 800 with their followers and fragments, and the
// homing shots 801 with their speed, steering, re-arming and bursts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/random.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

using ZaphineObjects = ZaphineFixture;

// A bullet at (600, 300) far from the opponent, angle 0 at speed 10.
ZaphineObject* Bullet(Zaphine& z) {
    return static_cast<ZaphineObject*>(z.SpawnObject(800, 600.0f, 300.0f, 1, 1, 0.0f, 10.0f, 0.0f));
}

std::vector<float> Sequences(const std::vector<ZaphineObject*>& objects) {
    std::vector<float> sequences;
    for (const ZaphineObject* o : objects)
        sequences.push_back(o->Param(2));
    return sequences;
}

// A bullet comes with its follower; on a hit it bursts at once into three fragments of sequence 2
// and three of sequence 3, each drawing its angle within 90 degrees of the bullet's, then its speed
// 2..9, then (its own start) its turn and its scale; the follower ends with it.
TEST_F(ZaphineObjects, ABulletThatHitsBurstsIntoSixFragmentsDrawnInOrder) {
    Zaphine& z = Start();
    dummy->x = 1000.0f;
    ZaphineObject* bullet = Bullet(z);
    ASSERT_EQ(Objects(800).size(), 2u) << "the bullet and its follower";
    EXPECT_EQ(Objects(800)[1]->parent, bullet);
    harness.Step();
    bullet->hitResult = 1;
    SeedRandom(5);
    bullet->Update();
    std::vector<ZaphineObject*> fragments;
    for (ZaphineObject* o : Objects(800))
        if (o->sequenceIndex >= 2)
            fragments.push_back(o);
    ASSERT_EQ(fragments.size(), 6u);
    EXPECT_EQ(Sequences(fragments), (std::vector<float>{2, 2, 2, 3, 3, 3}));
    SeedRandom(5);
    for (const ZaphineObject* f : fragments) {
        const float angle = 90.0f - static_cast<float>(RandomInt(180));
        const float speed = static_cast<float>(RandomInt(8)) + 2.0f;
        const float turn = static_cast<float>(RandomInt(360));  // the fragment's own start
        const float scale = static_cast<float>(RandomInt(10)) * 0.05f + 1.0f;
        EXPECT_EQ(f->Param(0), angle);
        EXPECT_EQ(f->Param(1), speed);
        EXPECT_EQ(f->rotationZ, turn);
        EXPECT_EQ(f->scaleX, scale);
    }
    harness.Step();
    for (const ZaphineObject* o : Objects(800))
        EXPECT_GE(o->sequenceIndex, 2) << "bullet and follower are gone";
}

// A bullet that meets nothing bursts after 25 ticks; its fragments fall (0.25 a frame) and fade
// out by 10 a frame.
TEST_F(ZaphineObjects, ABulletThatMissesBurstsAfterTwentyFiveTicksAndItsFragmentsFadeOut) {
    Zaphine& z = Start();
    dummy->x = 1000.0f;
    Bullet(z);
    int frames = 0;
    while (Objects(800).size() == 2 && frames < 60) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 26) << "25 ticks in its frame, then the burst";
    ASSERT_EQ(Objects(800).size(), 6u);
    ZaphineObject* fragment = Objects(800)[0];
    const float vy = fragment->vy;
    harness.Step();
    EXPECT_FLOAT_EQ(fragment->vy, vy - 0.25f);
    harness.Step(30);
    EXPECT_TRUE(Objects(800).empty());
}

// A homing shot speeds up by 0.5 a frame, steers only from speed 6 on and never passes 12.
TEST_F(ZaphineObjects, AHomingShotAcceleratesSteersFromSixAndStopsAtTwelve) {
    Zaphine& z = Start();
    dummy->x = 1100.0f;
    auto* shot = static_cast<ZaphineObject*>(z.SpawnObject(801, 500.0f, 300.0f, 1, 1, 0.0f, 2.0f, 0.0f));
    std::vector<float> speeds;
    float angleAtFive = 0.0f;
    for (int frame = 0; frame < 25; ++frame) {
        harness.Step();
        speeds.push_back(shot->Param(1));
        if (shot->Param(1) < 6.0f)
            angleAtFive = shot->Param(0);
    }
    EXPECT_FLOAT_EQ(speeds[0], 2.5f);
    EXPECT_FLOAT_EQ(speeds[6], 5.5f);
    EXPECT_EQ(angleAtFive, 0.0f) << "no steering below speed 6";
    EXPECT_NE(shot->Param(0), 0.0f) << "it turns toward the opponent below it";
    EXPECT_FLOAT_EQ(speeds.back(), 12.0f);
}

// After a hit the shot drops to speed 2 and is re-armed three frames on while hits remain; it
// bursts (a flash 801 of sequence 1) when its hits are used, on the fourth guarded hit, and on the
// first clash, won or lost.
TEST_F(ZaphineObjects, AHomingShotReArmsAfterAHitAndBurstsByItsRules) {
    struct Case {
        const char* what;
        int32_t result;
        int8_t hitsLeft;
        int16_t guardedBefore;
        bool bursts;
    };
    const Case cases[] = {
        {"a hit with hits left", 1, 5, 0, false},
        {"the last hit", 1, 0, 0, true},
        {"a third guarded hit", 6, 5, 2, false},
        {"the fourth guarded hit", 6, 5, 3, true},
        {"a clash won", 8, 5, 0, true},
        {"a clash lost", 4, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zaphine& z = Start();
        dummy->x = 1100.0f;
        auto* shot = static_cast<ZaphineObject*>(z.SpawnObject(801, 500.0f, 300.0f, 1, 1, 0.0f, 8.0f, 0.0f));
        harness.Step();
        shot->hitResult = c.result;
        shot->hitCounter = c.hitsLeft;
        shot->grazeCount = c.guardedBefore;
        harness.Step();
        const bool burst = shot->alive == 0;
        EXPECT_EQ(burst, c.bursts);
        if (burst) {
            ASSERT_EQ(Objects(801).size(), 1u);
            EXPECT_EQ(Objects(801)[0]->sequenceIndex, 1);
            continue;
        }
        if (c.result == 1) {
            EXPECT_FLOAT_EQ(shot->Param(1), 2.5f) << "down to 2, then + 0.5";
            harness.Step(2);
            EXPECT_EQ(shot->hitResult, 0) << "re-armed on the third frame";
        } else {
            EXPECT_EQ(shot->hitResult, 0) << "a guarded hit re-arms it at once";
        }
    }
}

}  // namespace
}  // namespace zaphine_test
