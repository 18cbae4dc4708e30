#pragma once

// A fighter class F in the battle harness against the test fighter standing still (a dummy that
// never presses anything) or against itself, for the tests of any fighter: its actions are stepped
// frame by frame, its input scripted word by word.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/input/input_types.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace test_support {

// An input script: each word held for its number of frames, then the next.
inline std::vector<InputWord> Script(std::initializer_list<std::pair<InputWord, int>> steps) {
    std::vector<InputWord> words;
    for (const auto& [word, frames] : steps)
        words.insert(words.end(), static_cast<size_t>(frames), word);
    return words;
}

template <typename F>
struct FighterArena : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder()
                         << " (the data kit writes it with every build)";
    }

    // F on the left (data folder `folder`) against the test fighter on the right, both reset.
    F& StartVersusDummy(const char* folder, uint32_t seed = 1, uint8_t control = 0, std::deque<uint16_t> deck = {}) {
        fighter = &harness.AddFighter<F>(0, folder, 0, std::move(deck), control);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(seed);
        return *fighter;
    }

    // F against F (palettes 0 and 1), both reset.
    void StartMirror(const char* folder, uint32_t seed = 1) {
        fighter = &harness.AddFighter<F>(0, folder, 0);
        mirror = &harness.AddFighter<F>(1, folder, 1);
        harness.StartBattle(seed);
    }

    // Steps until the fighter's action is not `action` (at most `limit` frames); the frames run.
    int StepWhile(int16_t action, int limit = 600) {
        int frames = 0;
        while (frames < limit && fighter->action == action) {
            harness.Step();
            ++frames;
        }
        return frames;
    }

    BattleHarness harness;
    F* fighter = nullptr;
    F* mirror = nullptr;
    TestFighter* dummy = nullptr;
};

}  // namespace test_support
