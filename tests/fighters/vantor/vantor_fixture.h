#pragma once

// Vantor in the battle harness: against the test fighter standing still (a dummy that never
// presses anything), against himself, or a whole mirror match run by the game's battle manager.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/input/input_types.h"
#include "fighters/vantor/vantor.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace vantor_test {

// An input script: each word held for its number of frames, then the next.
inline std::vector<InputWord> Script(std::initializer_list<std::pair<InputWord, int>> steps) {
    std::vector<InputWord> words;
    for (const auto& [word, frames] : steps)
        words.insert(words.end(), static_cast<size_t>(frames), word);
    return words;
}

struct VantorFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder()
                         << " (the data kit writes it with every build)";
    }

    // Vantor on the left against the test fighter on the right, both reset.
    Vantor& StartVersusDummy(uint32_t seed = 1, uint8_t control = 0) {
        vantor = &harness.AddFighter<Vantor>(0, "vantor", 0, {}, control);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(seed);
        return *vantor;
    }

    // Vantor against Vantor (palettes 0 and 1), both reset.
    void StartMirror(uint32_t seed = 1) {
        vantor = &harness.AddFighter<Vantor>(0, "vantor", 0);
        mirror = &harness.AddFighter<Vantor>(1, "vantor", 1);
        harness.StartBattle(seed);
    }

    // A versus match of two Vantors run by the battle manager from the round call on.
    void BeginMirrorMatch(uint32_t seed = 1) { harness.BeginMatch(kModeVersusPlayers, seed, &MakeCharacter<Vantor>); }

    Vantor& Side(int side) { return static_cast<Vantor&>(harness.Fighter(side)); }

    BattleHarness harness;
    Vantor* vantor = nullptr;
    Vantor* mirror = nullptr;
    TestFighter* dummy = nullptr;
};

// The mirror match from its fight call on: the game's battle manager, not the test, decides the
// contacts.
struct VantorInAMatch : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        BeginMirrorMatch(7);
        for (int frame = 0; frame < 400 && harness.Manager()->state != kBattleFight; ++frame)
            harness.Tick();
        ASSERT_EQ(harness.Manager()->state, kBattleFight);
    }

    struct Outcome {
        bool started = false;  // player 1 ran the expected action
        bool hurt = false;     // player 2 lost life and reeled
    };

    // Player 1 enters `input` after the frames run so far; the match runs until player 2 is hurt
    // (at most `frames` ticks).
    Outcome RunUntilOpponentHurt(const std::vector<InputWord>& input, int16_t action, int frames = 300) {
        Vantor& attacker = Side(0);
        Vantor& target = Side(1);
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), input.begin(), input.end());
        harness.SetInputScript(0, script);
        const int16_t lifeBefore = target.life;
        Outcome outcome;
        for (int frame = 0; frame < frames && !outcome.hurt; ++frame) {
            harness.Tick();
            outcome.started = outcome.started || attacker.action == action;
            outcome.hurt =
                target.life < lifeBefore && target.action >= kActionFirstHurt && target.action <= kActionLastHurt;
        }
        return outcome;
    }
};

}  // namespace vantor_test
