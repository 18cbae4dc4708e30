// How her chargeable normals and ground shots end, entered through the pad: let go, 400 and 401
// stand up where the animation runs into sequence 1; held, 401 and the melee normals play their
// sequence 1 to its end; 402 plays its sequence 1 and ends crouched. The figures of the slides
// (their speed set before the frame's slowing), the air ring's frame, and the held flag that only
// the chargeable normals raise.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/morwick/morwick_ids.h"
#include "morwick_fixture.h"

namespace morwick_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using MorwickNormals = MorwickFixture;

TEST_F(MorwickNormals, LetGoTheyStandAtSequenceOneHeldTheyPlayItAndTheLowShotEndsCrouched) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        bool playsSequence1;
        int16_t endsIn;
    };
    const Case cases[] = {
        {"B let go", Script({{kB, 2}}), 400, false, kActionStand},
        {"forward B let go", Script({{kForward, 2}, {kForward | kB, 2}}), 401, false, kActionStand},
        {"forward B held", Script({{kForward, 2}, {kForward | kB, 2}, {kB, 40}}), 401, true, kActionStand},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}, {kDown, 60}}), 402, true, kActionCrouching},
        {"far A let go", Script({{kA, 2}}), 301, false, kActionStand},
        {"far A held", Script({{kA, 40}}), 301, true, kActionStand},
        {"forward A let go", Script({{kForward, 2}, {kForward | kA, 2}}), 302, false, kActionStand},
        {"forward A held", Script({{kForward, 2}, {kForward | kA, 2}, {kA, 40}}), 302, true, kActionStand},
        {"down-forward A let go", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}}), 304, false, kActionStand},
        {"down-forward A held", Script({{kDown | kForward, 4}, {kDown | kForward | kA, 2}, {kA, 40}}), 304, true,
         kActionStand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Morwick& m = Start();
        // Far enough for the far A, whose near form is 300.
        dummy->x = m.x + 160.0f;
        Play(c.input);
        int frame = 0;
        while (m.action != c.action && frame++ < 30)
            harness.Step();
        ASSERT_EQ(m.action, c.action);
        bool sawSequence1 = false;
        while (m.action == c.action && frame++ < 200) {
            sawSequence1 = sawSequence1 || m.sequenceIndex == 1;
            harness.Step();
        }
        EXPECT_EQ(sawSequence1, c.playsSequence1);
        EXPECT_EQ(m.action, c.endsIn);
    }
}

// The far A's lunge and the low slide set their speed at frame 4 and slow the same frame: 15 less
// 1.0 and 5 less 0.2; the slide then brakes by 2.0 and 0.2 a frame.
TEST_F(MorwickNormals, TheSlidesSetTheirSpeedBeforeTheFramesSlowing) {
    struct Case {
        int16_t action;
        float atFrame4;
        float next;
    };
    for (const Case& c : {Case{301, 14.0f, 13.0f}, Case{304, 4.8f, 2.6f}}) {
        SCOPED_TRACE(c.action);
        Morwick& m = Start();
        dummy->x = m.x + 600.0f;
        m.SetAction(c.action);
        for (int i = 0; i < 40 && !m.FrameBegins(0, 4); ++i)
            harness.Step();
        ASSERT_TRUE(m.FrameBegins(0, 4));
        EXPECT_FLOAT_EQ(m.vx, c.atFrame4);
        harness.Step();
        EXPECT_FLOAT_EQ(m.vx, c.next);
    }
}

// The air ring of down C in the air (416) comes at frame 6, ten pairs 120 above her feet; she falls
// again from frame 8.
TEST_F(MorwickNormals, TheAirRingComesAtFrameSixAndTheFallAtEight) {
    Morwick& m = Start();
    m.y = 300.0f;
    m.spirit = 1000;
    m.SetAction(416);
    for (int i = 0; i < 40 && !m.FrameBegins(0, 6); ++i) {
        EXPECT_TRUE(Objects(801).empty());
        harness.Step();
    }
    ASSERT_TRUE(m.FrameBegins(0, 6));
    EXPECT_EQ(Objects(801).size(), 20u);
    EXPECT_EQ(m.ay, 0.0f);
    for (int i = 0; i < 20 && !m.FrameBegins(0, 8); ++i)
        harness.Step();
    EXPECT_EQ(m.ay, 0.5f);
    EXPECT_EQ(Objects(801).size(), 20u) << "one ring";
}

// Only the chargeable normals raise the held flag at their start; the crouching A, the dash C and
// the ring of down C leave it as it was.
TEST_F(MorwickNormals, OnlyTheChargeableNormalsRaiseTheHeldFlag) {
    struct Case {
        int16_t action;
        uint8_t flag;
    };
    Morwick& m = Start();
    for (const Case& c : {Case{301, 1}, Case{304, 1}, Case{401, 1}, Case{402, 0}, Case{411, 1}, Case{303, 7},
                          Case{418, 7}, Case{412, 7}}) {
        SCOPED_TRACE(c.action);
        m.actionFlags[0] = 7;
        m.SetAction(c.action);
        EXPECT_EQ(m.actionFlags[0], c.flag);
    }
}

}  // namespace
}  // namespace morwick_test
