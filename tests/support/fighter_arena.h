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

// Player 1's words, seen from its starting facing (right, so forward is right), and the motions the
// command recognizer reads, each step held two frames and the button `hold` frames. A fighter's
// tests take them with `using namespace test_support::pad;`.
namespace pad {

constexpr InputWord kA = input_bits::Button(1);
constexpr InputWord kB = input_bits::Button(2);
constexpr InputWord kC = input_bits::Button(3);
constexpr InputWord kCard = input_bits::Button(6);
constexpr InputWord kUp = input_bits::Up;
constexpr InputWord kDown = input_bits::Down;
constexpr InputWord kForward = input_bits::Right;
constexpr InputWord kBack = input_bits::Left;

inline std::vector<InputWord> Motion236(InputWord button, int hold = 2) {
    return Script({{kDown, 2}, {kDown | kForward, 2}, {kForward | button, hold}});
}
inline std::vector<InputWord> Motion214(InputWord button, int hold = 2) {
    return Script({{kDown, 2}, {kDown | kBack, 2}, {kBack | button, hold}});
}
// The button pressed with down-forward.
inline std::vector<InputWord> Motion623(InputWord button) {
    return Script({{kForward, 2}, {kDown, 2}, {kDown | kForward | button, 2}});
}
// The 623 motion rolled on to forward, where the button is pressed.
inline std::vector<InputWord> Motion6236(InputWord button, int hold = 2) {
    return Script({{kForward, 2}, {kDown, 2}, {kDown | kForward, 2}, {kForward | button, hold}});
}
// The button pressed with down-back.
inline std::vector<InputWord> Motion421(InputWord button, int hold = 2) {
    return Script({{kBack, 2}, {kDown, 2}, {kDown | kBack | button, hold}});
}
inline std::vector<InputWord> Motion22(InputWord button) {
    return Script({{kDown, 2}, {0, 2}, {kDown | button, 2}});
}

}  // namespace pad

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

    // Steps until the fighter is in `action` (at most `limit` frames); the frames run.
    int StepUntilAction(int16_t action, int limit = 200) {
        int frames = 0;
        while (frames < limit && fighter->action != action) {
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
