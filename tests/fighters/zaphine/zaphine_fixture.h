#pragma once

// Zaphine in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_object.h"
#include "support/battle_harness.h"
#include "support/hit_arena.h"
#include "support/test_fighter.h"

namespace zaphine_test {

struct ZaphineFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Zaphine at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Zaphine& Start(uint32_t seed = 1, uint8_t control = 0) {
        zaphine = &harness.AddFighter<Zaphine>(0, "zaphine", 0, {}, control);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(seed);
        zaphine->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *zaphine;
    }

    // Skill card 100 + card learnt at the level (the framework derives the levels her moves read).
    void Learn(int card, int8_t level) {
        zaphine->learnedSkillLevels[card] = level;
        zaphine->UpdateSkillLevels();
    }

    // Zaphine's live objects of the action (all of them for -1), oldest first.
    std::vector<ZaphineObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        zaphine->objects->GetObjects(live);
        std::vector<ZaphineObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<ZaphineObject*>(object));
        return found;
    }

    // The action starts as the move starter would start it; then `frames` battle frames.
    void Begin(int16_t action, int frames = 0) {
        zaphine->SetAction(action);
        harness.Step(frames);
    }

    // Runs until the action changes or `limit` frames ran; the frames run.
    int RunWhile(int16_t action, int limit = 300) {
        int frames = 0;
        while (zaphine->action == action && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }

    BattleHarness harness;
    Zaphine* zaphine = nullptr;
    TestFighter* dummy = nullptr;
    RecordingEffects effects;
};

}  // namespace zaphine_test
