#pragma once

// Nimbel against the test fighter at a chosen computer difficulty, for his story actions and
// their objects; the difficulty goes back to 0 after each test.

#include <functional>

#include "battle/battle_state.h"
#include "nimbel_fixture.h"

namespace nimbel_test {

struct NimbelStoryFixture : NimbelFixture {
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        NimbelFixture::TearDown();
    }

    // Start() at that difficulty, the opponent at opponentX.
    Nimbel& StartAt(int difficulty, float opponentX) {
        BattleStateInstance.difficulty = difficulty;
        Nimbel& n = Start();
        dummy->x = opponentX;
        return n;
    }

    // Steps until the condition holds (at most `limit` frames); the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 2000) {
        int frames = 0;
        while (frames < limit && !done()) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace nimbel_test
