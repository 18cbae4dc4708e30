#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/input/input_types.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

// Two test fighters at the start of a battle: p1 on the left facing right, p2 on the right.
// The common-action tests put p1 into a state and step the battle.
struct CommonActionFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        Restart();
    }

    void Restart() {
        harness.reset();
        harness = std::make_unique<BattleHarness>();
        p1 = &harness->AddFighter<TestFighter>(0, "testfighter");
        p2 = &harness->AddFighter<TestFighter>(1, "testfighter", 1);
        harness->StartBattle(3);
    }

    // Steps until the condition holds (checked after each frame); false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            harness->Step();
            if (done())
                return true;
        }
        return false;
    }

    // The actions the fighter goes through, each listed once when it starts, until it is free
    // again (standing, crouching, landed) or the frames run out.
    std::vector<int16_t> RunChain(TestFighter& f, int maxFrames = 400) {
        std::vector<int16_t> chain{f.action};
        for (int frame = 0; frame < maxFrames; ++frame) {
            harness->Step();
            if (f.action != chain.back())
                chain.push_back(f.action);
            if (f.action == kActionStand || f.action == kActionCrouching || f.action == kActionStandAlt)
                break;
        }
        return chain;
    }

    // The word held for a number of frames, then the next.
    static std::vector<InputWord> Script(std::initializer_list<std::pair<InputWord, int>> steps) {
        std::vector<InputWord> words;
        for (const auto& [word, frames] : steps)
            words.insert(words.end(), static_cast<size_t>(frames), word);
        return words;
    }

    std::unique_ptr<BattleHarness> harness;
    TestFighter* p1 = nullptr;
    TestFighter* p2 = nullptr;
};
