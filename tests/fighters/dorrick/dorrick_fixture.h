#pragma once

// Dorrick in the battle harness against the test fighter (a dummy that never presses anything),
// with his objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_object.h"
#include "support/battle_harness.h"
#include "support/hit_arena.h"
#include "support/test_fighter.h"

namespace dorrick_test {

struct DorrickFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Dorrick at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Dorrick& Start(uint32_t seed = 1, uint8_t control = 0) {
        dorrick = &harness.AddFighter<Dorrick>(0, "dorrick", 0, {}, control);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(seed);
        dorrick->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *dorrick;
    }

    // Dorrick's live objects of the action (all of them for -1), oldest first.
    std::vector<DorrickObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        dorrick->objects->GetObjects(live);
        std::vector<DorrickObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<DorrickObject*>(object));
        return found;
    }

    // The action starts as the move starter would start it; then `frames` battle frames.
    void Begin(int16_t action, int frames = 0) {
        dorrick->SetAction(action);
        harness.Step(frames);
    }

    BattleHarness harness;
    Dorrick* dorrick = nullptr;
    TestFighter* dummy = nullptr;
    RecordingEffects effects;
};

}  // namespace dorrick_test
