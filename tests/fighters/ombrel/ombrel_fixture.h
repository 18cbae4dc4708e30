#pragma once

// Ombrel in the battle harness against the test fighter (a dummy that never presses anything),
// with her objects listed by action and the battle effects recorded.

#include <gtest/gtest.h>

#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_object.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"

namespace ombrel_test {

struct OmbrelFixture : test_support::FighterArena<Ombrel> {
    void SetUp() override {
        FighterArena::SetUp();
        BattleEffectManager = &effects;
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Ombrel at x 400 facing right against the test fighter at x 480, both reset; the frames of
    // the real pattern.
    Ombrel& Start(uint32_t seed = 1) {
        ombrel = &StartVersusDummy("ombrel", seed);
        ombrel->x = 400.0f;
        dummy->x = 480.0f;
        effects.created.clear();
        return *ombrel;
    }

    // Her live objects of the action (all of them for -1), oldest first.
    std::vector<OmbrelObject*> Objects(int16_t action = -1) const {
        std::vector<CharacterObjectExBase*> live;
        ombrel->objects->GetObjects(live);
        std::vector<OmbrelObject*> found;
        for (CharacterObjectExBase* object : live)
            if (object->alive != 0 && (action < 0 || object->action == action))
                found.push_back(static_cast<OmbrelObject*>(object));
        return found;
    }
    // Her live objects of the action in the sequence.
    std::vector<OmbrelObject*> Objects(int16_t action, int16_t sequence) const {
        std::vector<OmbrelObject*> found;
        for (OmbrelObject* object : Objects(action))
            if (object->sequenceIndex == sequence)
                found.push_back(object);
        return found;
    }

    // The effects of that pattern id recorded so far.
    size_t EffectsOf(int32_t id) const {
        size_t n = 0;
        for (const CreatedEffect& e : effects.created)
            n += e.id == id ? 1 : 0;
        return n;
    }

    Ombrel* ombrel = nullptr;
    RecordingEffects effects;
};

}  // namespace ombrel_test
