// How her chargeable normals and ground shots end, entered through the pad: let go, 400 and 401
// stand up where the animation runs into sequence 1; held, 401 and the melee normals play their
// sequence 1 to its end; 402 plays its sequence 1 and ends crouched.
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

}  // namespace
}  // namespace morwick_test
