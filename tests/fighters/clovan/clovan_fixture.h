#pragma once

// Clovan in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_object.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace clovan_test {

struct ClovanFixture : test_support::FighterArena<Clovan> {
    void SetUp() override {
        FighterArena::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Clovan at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Clovan& Start(uint32_t seed = 1) {
        clovan = &StartVersusDummy("clovan", seed);
        clovan->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *clovan;
    }

    // Her live objects of the action (all of them for -1), oldest first.
    std::vector<ClovanObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        clovan->objects->GetObjects(live);
        std::vector<ClovanObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<ClovanObject*>(object));
        return found;
    }

    // The effects of that pattern id recorded so far.
    size_t EffectsOf(int32_t id) const {
        size_t n = 0;
        for (const CreatedEffect& e : effects.created)
            n += e.id == id ? 1 : 0;
        return n;
    }

    // Steps frame by frame until the action is in the sequence (at most `limit` frames); false
    // when it never got there.
    bool StepUntilSequence(int16_t sequence, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (clovan->sequenceIndex == sequence)
                return true;
            harness.Step();
        }
        return clovan->sequenceIndex == sequence;
    }

    Clovan* clovan = nullptr;
    RecordingEffects effects;
};

}  // namespace clovan_test
