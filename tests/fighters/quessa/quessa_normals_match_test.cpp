// Each normal attack hurts the opponent in a match through the battle's own hit resolution and
// the real objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/input/input_types.h"
#include "fighter/character_factory.h"
#include "frontend/system/game_mode.h"
#include "quessa_fixture.h"

namespace quessa_test {
namespace {

// A mirror match run by the battle manager from its fight call on, a new one for every case;
// player 1 enters a script from close by (the melee normals) or further off (the shots).
struct QuessaInAMatch : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }

    void Begin() {
        harness.reset();
        harness = std::make_unique<BattleHarness>();
        harness->BeginMatch(kModeVersusPlayers, 7, &MakeCharacter<Quessa>);
        for (int frame = 0; frame < 400 && harness->Manager()->state != kBattleFight; ++frame)
            harness->Tick();
        ASSERT_EQ(harness->Manager()->state, kBattleFight);
    }

    Quessa& Side(int side) { return static_cast<Quessa&>(harness->Fighter(side)); }

    // True when player 1 ran `action` and player 2 lost life in a hurt action within `frames`
    // ticks of the script.
    bool HurtsWith(const std::vector<InputWord>& input, int16_t action, float distance, int frames = 300) {
        Quessa& attacker = Side(0);
        Quessa& target = Side(1);
        attacker.x = 500.0f;
        target.x = 500.0f + distance;
        attacker.spirit = 1000;
        std::vector<InputWord> script(harness->FramesRun(), 0);
        script.insert(script.end(), input.begin(), input.end());
        harness->SetInputScript(0, script);
        const int16_t lifeBefore = target.life;
        bool started = false;
        for (int frame = 0; frame < frames; ++frame) {
            harness->Tick();
            started = started || attacker.action == action;
            if (started && target.life < lifeBefore && target.IsInHurtAction())
                return true;
        }
        return false;
    }

    std::unique_ptr<BattleHarness> harness;
};

constexpr InputWord kA = input_bits::Button(1);
constexpr InputWord kB = input_bits::Button(2);
constexpr InputWord kC = input_bits::Button(3);
constexpr InputWord kDown = input_bits::Down;

TEST_F(QuessaInAMatch, EachNormalHurtsTheOpponent) {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        float distance;
    };
    const std::vector<Case> cases = {
        {"A", Script({{kA, 2}}), 300, 70.0f},
        {"down A", Script({{kDown, 4}, {kDown | kA, 2}}), 303, 70.0f},
        {"B", Script({{kB, 2}}), 400, 260.0f},
        {"down B", Script({{kDown, 4}, {kDown | kB, 2}}), 402, 260.0f},
        {"C", Script({{kC, 2}}), 410, 260.0f},
        {"forward C", Script({{input_bits::Right, 4}, {input_bits::Right | kC, 2}}), 411, 260.0f},
        {"down C", Script({{kDown, 4}, {kDown | kC, 2}}), 412, 260.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        EXPECT_TRUE(HurtsWith(c.input, c.action, c.distance));
    }
}

}  // namespace
}  // namespace quessa_test
