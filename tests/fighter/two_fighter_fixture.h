#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/battle_harness.h"
#include "support/test_fighter.h"

// Two test fighters facing each other at the start of a battle, for tests that call the fighter
// operations directly.
struct TwoFighterFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        harness = std::make_unique<BattleHarness>();
        p1 = &harness->AddFighter<TestFighter>(0, "testfighter");
        p2 = &harness->AddFighter<TestFighter>(1, "testfighter");
        harness->StartBattle(7);
    }

    std::unique_ptr<BattleHarness> harness;
    TestFighter* p1 = nullptr;
    TestFighter* p2 = nullptr;
};
