#pragma once

// Tundrel as the story opponent (story computer control) against the test fighter, hits resolved
// by a stub battle manager; Prepare puts him idle at x 300 with one story card in his hand.

#include <cstdint>
#include <vector>

#include "battle/battle_state.h"
#include "support/action_trace.h"
#include "support/stub_battle_manager.h"
#include "tundrel_fixture.h"

namespace tundrel_test {

struct TundrelStory : TundrelFixture {
    void SetUp() override {
        TundrelFixture::SetUp();
        tundrel = &harness.AddFighter<Tundrel>(0, "tundrel", 0, {}, kControlStoryComputer);
        fighter = tundrel;
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(9);
        harness.ResolveHitsWith(&manager);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        TundrelFixture::TearDown();
    }

    void Prepare(int16_t card) {
        tundrel->objects->ReleaseAll();
        test_support::StandInStoryIdle(*tundrel, *dummy, card);
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *tundrel, frames); }

    StubBattleManager manager;
};

}  // namespace tundrel_test
