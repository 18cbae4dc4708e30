#pragma once

// Ferrow in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_object.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace ferrow_test {

struct FerrowFixture : test_support::FighterArena<Ferrow> {
    void SetUp() override {
        FighterArena::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Ferrow at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Ferrow& Start(uint32_t seed = 1, uint8_t control = 0) {
        ferrow = &StartVersusDummy("ferrow", seed, control);
        ferrow->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *ferrow;
    }

    // Her live objects of the action (all of them for -1), oldest first.
    std::vector<FerrowObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        ferrow->objects->GetObjects(live);
        std::vector<FerrowObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<FerrowObject*>(object));
        return found;
    }

    // Her live objects of the action in the sequence.
    size_t CountOf(int16_t action, int16_t sequence) const {
        size_t n = 0;
        for (const FerrowObject* o : Objects(action))
            n += o->sequenceIndex == sequence ? 1 : 0;
        return n;
    }

    // The effects of that pattern id recorded so far.
    size_t EffectsOf(int32_t id) const {
        size_t n = 0;
        for (const CreatedEffect& e : effects.created)
            n += e.id == id ? 1 : 0;
        return n;
    }

    // Steps frame by frame until her action is `action` (at most `limit` frames); false when it
    // never got there.
    bool StepUntilAction(int16_t action, int limit = 120) {
        for (int i = 0; i < limit && ferrow->action != action; ++i)
            harness.Step();
        return ferrow->action == action;
    }

    Ferrow* ferrow = nullptr;
    RecordingEffects effects;
};

}  // namespace ferrow_test
