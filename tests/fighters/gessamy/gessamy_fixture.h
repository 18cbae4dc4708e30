#pragma once

// Gessamy in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_object.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace gessamy_test {

struct GessamyFixture : test_support::FighterArena<Gessamy> {
    void SetUp() override {
        FighterArena::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Gessamy at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Gessamy& Start(uint32_t seed = 1) {
        gessamy = &StartVersusDummy("gessamy", seed);
        gessamy->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *gessamy;
    }

    // Her live objects of the action (all of them for -1), oldest first.
    std::vector<GessamyObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        gessamy->objects->GetObjects(live);
        std::vector<GessamyObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<GessamyObject*>(object));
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
            if (gessamy->sequenceIndex == sequence)
                return true;
            harness.Step();
        }
        return gessamy->sequenceIndex == sequence;
    }

    Gessamy* gessamy = nullptr;
    RecordingEffects effects;
};

}  // namespace gessamy_test
