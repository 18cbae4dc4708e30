// Pirrel in a battle on her player's input: walking, jumping, the dash from the double tap, the
// high jump, the flight from button D in the air, and the motion commands her skills read (421
// among them), all through the input path a player's keys take.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "pirrel_fixture.h"

namespace pirrel_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

using PirrelOnInput = PirrelFixture;

constexpr InputWord kD = input_bits::Button(4);

// The action she is in after the script's frames.
int16_t ActionAfter(PirrelFixture& t, const std::vector<InputWord>& script) {
    t.Play(script);
    t.harness.Step(static_cast<int>(script.size()));
    return t.pirrel->action;
}

TEST_F(PirrelOnInput, HerMovementStartsFromThePlayersKeys) {
    struct Case {
        const char* what;
        std::vector<InputWord> script;
        int16_t expected;
    };
    const Case cases[] = {
        {"forward walks", Script({{kForward, 10}}), 4},
        {"back walks back", Script({{kBack, 10}}), 5},
        {"up jumps", Script({{kUp, 3}}), 6},
        {"up-forward jumps forward", Script({{kUp | kForward, 3}}), 7},
        {"down crouches", Script({{kDown, 20}}), 2},
        {"forward twice dashes", Script({{kForward, 2}, {0, 2}, {kForward, 6}}), 200},
        {"back twice dashes back", Script({{kBack, 2}, {0, 2}, {kBack, 4}}), 201},
        {"D forward dashes", Script({{kForward | kD, 6}}), 200},
        {"down then up jumps high", Script({{kDown, 3}, {0, 1}, {kUp, 3}}), 208},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        dummy->x = 900.0f;
        harness.Step(2);
        EXPECT_EQ(ActionAfter(*this, c.script), c.expected);
    }
}

// Up into a jump, then D with the stick held: she flies (214) toward the stick and comes down
// again on her feet.
TEST_F(PirrelOnInput, ButtonDInTheAirTakesHerIntoTheFlight) {
    Pirrel& p = Start();
    dummy->x = 900.0f;
    p.spirit = 1000;
    Play(Script({{kUp, 20}, {kForward | kD, 40}, {0, 300}}));
    bool flew = false;
    for (int i = 0; i < 360; ++i) {
        harness.Step();
        flew = flew || p.action == 214;
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(p.IsGrounded());
    EXPECT_GT(p.x, 400.0f);
}

// The motions her four move slots read reach her command word: 236, 214, 421 and 2N2, each with
// its button.
TEST_F(PirrelOnInput, TheMotionsOfHerSkillsAreRecognised) {
    struct Case {
        const char* what;
        std::vector<InputWord> script;
        uint32_t flag;
    };
    const Case cases[] = {
        {"236B", Motion236(kB), 0x2},
        {"214C", Motion214(kC), 0x40},
        {"421B", Motion421(kB), 0x2000},
        {"421C", Motion421(kC), 0x4000},
        {"2N2B", Motion22(kB), 0x20000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pirrel& p = Start();
        dummy->x = 900.0f;
        harness.Step(2);
        Play(c.script);
        uint32_t seen = 0;
        for (size_t i = 0; i < c.script.size(); ++i) {
            harness.Step();
            seen |= p.specialCommands;
        }
        EXPECT_NE(seen & c.flag, 0u);
    }
}

}  // namespace
}  // namespace pirrel_test
